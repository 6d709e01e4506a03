#include "caves/SkinHandler.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "scene/caves/Caves.h"
#include "scene/session/SessionScene.h"
#include "session/ground/BrkDestructible.h"
#include "session/ground/BrkShape.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace delvari;

namespace {

constexpr float stampSize = 0.9f; ///< The mining stamp at the start of the game.
constexpr float chunkY = -1.06f;

/// The session's ground on its own: the scene's templates in a world with physics and the caves' looks.
struct Ground {
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world{clock, 3};
    pf::Physics& physics = world.AddSystem(std::make_unique<pf::Physics>());
    SessionScene scene{{&world}};
    pf::Object& looks = world.Create("CaveLooks");
    BrkShape disc = BrkShape::Disc(64, 0.15f);
    std::uint32_t mask = 0;

    Ground() {
        looks.SetTag(SkinHandler::tag);
        looks.SetActive(false); // it wakes with its looks filled in
        BuildCaveLooks(looks.Add<SkinHandler>());
        looks.SetActive(true);
        BuildSessionGround(scene);
        mask = physics.MaskOf({"Ground", "SplitGroundLayer"}).bits;
    }
    BrkDestructible& Chunk(float x = 0) {
        return *world.Instantiate(scene.groundTemplate, {x, chunkY, 0})->Get<BrkDestructible>();
    }
    void Hit(pf::Vec2 at, float size = stampSize) {
        BrkStamp::All(world, BrkStamp::CalculateMatrix(at, pf::Vec2(size), 0), &disc, {}, mask);
    }
    /// The stamp's cuts made good at once: upload, collider cells, island search and any split.
    void Flush() {
        for (auto* d : std::vector<BrkDestructible*>(BrkDestructible::All()))
            d->Flush();
    }
    void Clear() {
        for (auto* root : std::vector<pf::Object*>(world.roots()))
            if (root != &looks) world.Destroy(root);
        world.Frame(0.02f);
    }
};

// A hit that digs on along a winding tunnel and breaks nothing off.
void OneHit(benchmark::State& state) {
    Ground g;
    g.Chunk();
    float x = 1;
    for (auto _ : state) {
        x += 0.3f;
        if (x > 45) {
            state.PauseTiming();
            g.Clear();
            g.Chunk();
            x = 1;
            state.ResumeTiming();
        }
        g.Hit({x, 0.6f * std::sin(x * 0.7f)});
        g.Flush();
    }
}
BENCHMARK(OneHit)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// The hit that closes a ring round a block, which then breaks off as a piece.
void SplittingHit(benchmark::State& state) {
    Ground g;
    int pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.Clear();
        g.Chunk();
        const pf::Vec2 centre(20, 0);
        for (float a = 0.6f; a < 2 * pf::Pi - 0.3f; a += 0.12f)
            g.Hit(centre + 1.6f * pf::Vec2(std::cos(a), std::sin(a)));
        g.Flush();
        state.ResumeTiming();
        g.Hit(centre + 1.6f * pf::Vec2(std::cos(0.15f), std::sin(0.15f)), 1.4f);
        g.Flush();
        state.PauseTiming();
        pieces += static_cast<int>(g.world.FindAllWithTag("SplitGround").size());
        state.ResumeTiming();
    }
    state.counters["pieces"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SplittingHit)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// A fresh chunk as the streamer makes it: mask, drawing, collider cells.
void NewChunk(benchmark::State& state) {
    Ground g;
    int made = 0;
    for (auto _ : state) {
        g.Chunk(46.0f * static_cast<float>(made++ % 8));
        if (made % 8 == 0) {
            state.PauseTiming();
            g.Clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(NewChunk)->Unit(benchmark::kMillisecond)->Repetitions(9)->DisplayAggregatesOnly(true);

} // namespace
