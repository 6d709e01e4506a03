#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace pf;

namespace {

constexpr int CellsPerCollider = 50;
constexpr float CellSize = 0.25f;

// A row of dug ground cells: six-sided outlines, as the terrain's cut edges give them.
std::vector<Path> GroundCells(float dig) {
    std::vector<Path> cells;
    for (int i = 0; i < CellsPerCollider; ++i) {
        const int column = i % 10, row = i / 10;
        float x = CellSize * static_cast<float>(column), y = -CellSize * static_cast<float>(row);
        float s = CellSize;
        cells.push_back({{x, y},
                         {x + s, y},
                         {x + s, y + s * (0.5f - dig)},
                         {x + s * 0.7f, y + s},
                         {x + s * 0.2f, y + s},
                         {x, y + s * 0.6f}});
    }
    return cells;
}

struct Mine {
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Physics& physics = world.AddSystem(std::make_unique<Physics>());

    /// `otherColliders` other chunks of ground elsewhere, and a miner resting on the dug chunk.
    explicit Mine(int otherColliders) {
        physics.SetGravity(world.sceneStage(), {0, -10});
        for (int i = 0; i < otherColliders; ++i) {
            Object& chunk = world.Create("chunk");
            const int column = i % 40, row = i / 40;
            chunk.SetPosition({static_cast<float>(column) * 3 - 60, -10 - static_cast<float>(row) * 3, 0});
            chunk.Add<PolygonCollider>(GroundCells(0));
        }
        Object& miner = world.Create("miner");
        miner.SetPosition({1, 0.6f, 0});
        miner.Add<Rigidbody>();
        miner.Add<CircleCollider>(0.3f);
    }
};

// Replacing all 50 cells of one collider, with `range(0)` other colliders in the world. A step runs
// between replacements, untimed, as in the game: the broad phase clears its list of moved shapes there.
void ReplaceFiftyCells(benchmark::State& state) {
    Mine mine(static_cast<int>(state.range(0)));
    Object& chunk = mine.world.Create("dug");
    auto& ground = chunk.Add<PolygonCollider>(GroundCells(0));
    const std::vector<Path> shapes[] = {GroundCells(0.1f), GroundCells(0.2f)};
    int turn = 0;
    for (auto _ : state) {
        ground.SetPaths(shapes[turn ^= 1]);
        benchmark::DoNotOptimize(ground.shapeCount());
        state.PauseTiming();
        mine.world.Frame(0.02f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * CellsPerCollider);
}
BENCHMARK(ReplaceFiftyCells)->Arg(0)->Arg(100)->Arg(1000);

// The same, followed by the physics step that takes the new cells in.
void ReplaceFiftyCellsAndStep(benchmark::State& state) {
    Mine mine(static_cast<int>(state.range(0)));
    Object& chunk = mine.world.Create("dug");
    auto& ground = chunk.Add<PolygonCollider>(GroundCells(0));
    const std::vector<Path> shapes[] = {GroundCells(0.1f), GroundCells(0.2f)};
    int turn = 0;
    for (auto _ : state) {
        ground.SetPaths(shapes[turn ^= 1]);
        mine.world.Frame(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * CellsPerCollider);
}
BENCHMARK(ReplaceFiftyCellsAndStep)->Arg(0)->Arg(1000);

// A frame with nothing dug, for comparison: what the other colliders cost a step by themselves.
void StepAlone(benchmark::State& state) {
    Mine mine(static_cast<int>(state.range(0)));
    for (auto _ : state)
        mine.world.Frame(0.02f);
}
BENCHMARK(StepAlone)->Arg(0)->Arg(1000);

} // namespace
