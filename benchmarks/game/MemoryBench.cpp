// Memory: what the game holds above an application with an empty GL surface, after a while of drawn play,
// and whether that grows over an hour of play: readings over minutes 10 to 15 against 55 to 60.
#include "BenchGame.h"
#include "caves/CaveHandler.h"
#include "drive/Bot.h"
#include "drive/State.h"
#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "scene/Game.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace delvari;

constexpr int minute = 60 * 60;      ///< Frames.
constexpr int drawEvery = 10;        ///< Frames: often enough that every picture on screen is made.
constexpr int sampleEvery = 10 * 60; ///< Frames between the readings of memory that are averaged.

/// Readings of memory taken over five minutes of play, kept by the number of chunks of rock alive at each.
/// How far the pickaxe ranges from home decides that number, and a chunk holds about a megabyte (its mask,
/// the copy that is drawn, its shapes and what lies in it), so readings are compared at equal rock too.
struct Window {
    int from; ///< Frame.
    struct Sums {
        double resident = 0, held = 0;
        int readings = 0;
    };
    std::map<int, Sums> byChunks;
    Sums all;
    void Read(int frame, double residentNow, double heldNow, int chunks) {
        if (frame < from || frame >= from + 5 * minute || frame % sampleEvery != 0) return;
        for (Sums* sums : {&all, &byChunks[chunks]}) {
            sums->resident += residentNow;
            sums->held += heldNow;
            ++sums->readings;
        }
    }
    double Resident() const { return all.readings ? all.resident / all.readings : 0; }
    double Held() const { return all.readings ? all.held / all.readings : 0; }
    double Chunks() const {
        double total = 0;
        for (const auto& [chunks, sums] : byChunks)
            total += chunks * sums.readings;
        return all.readings ? total / all.readings : 0;
    }
};

/// How much more `late` holds than `early` with as many chunks alive: the difference at each number of
/// chunks that both saw, weighed by the fewer readings of the two.
double GrowthAtEqualRock(const Window& early, const Window& late, double Window::Sums::*field) {
    double growth = 0, weight = 0;
    for (const auto& [chunks, before] : early.byChunks) {
        auto after = late.byChunks.find(chunks);
        if (after == late.byChunks.end()) continue;
        const double w = std::min(before.readings, after->second.readings);
        growth += w * (after->second.*field / after->second.readings - before.*field / before.readings);
        weight += w;
    }
    return weight > 0 ? growth / weight : 0;
}

int ChunksAlive(const pf::World& world) {
    const auto* caves = world.FindComponent<CaveHandler>();
    return caves ? static_cast<int>(std::count_if(caves->allGrounds_byCave.begin(),
                                                  caves->allGrounds_byCave.end(),
                                                  [](const auto& chunk) { return chunk != nullptr; }))
                 : 0;
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the game holds in the heap, free space and the allocator's own keeping aside: resident memory
/// also counts the heap's free holes between blocks still held.
double HeldMb() {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

void BM_MemoryOverAnHourOfPlay(benchmark::State& state) {
    const auto folder = bench::TemporaryFolder("memory-bench");
    TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
    auto app = bench::CreateGame(folder, 3);
    if (!app->Draw()) {
        state.SkipWithError("no display to draw into");
        return;
    }
    const double empty = ResidentMb();
    app->Launch();
    Bot bot(3);
    Window early{10 * minute}, late{55 * minute};
    for (auto _ : state) {
        for (int frame = 0; frame < 60 * minute; ++frame) {
            bot.Act(app->world(), app->input());
            app->Frame(Bot::frameSeconds);
            // Each picture is finished, as the game's swap of buffers finishes it: a software rasteriser
            // would otherwise queue up the work of many pictures, and its memory with it.
            if (frame % drawEvery == 0) {
                app->Draw();
                app->renderer().Finish();
            }
            // Without a sound device every sound the game plays is kept in a record: the benchmark's,
            // not the game's.
            if (frame % minute == 0)
                if (auto* heard = pf::Audio::Of(app->world())->recording()) heard->Clear();
            if (frame % sampleEvery == 0) {
                const double resident = ResidentMb(), held = HeldMb();
                const int chunks = ChunksAlive(app->world());
                early.Read(frame, resident, held, chunks);
                late.Read(frame, resident, held, chunks);
            }
        }
    }
    const double afterAnHour = ResidentMb();
    state.counters["above_empty_MB"] = afterAnHour - empty;
    state.counters["growth_10_to_60_min_MB"] = late.Resident() - early.Resident();
    state.counters["held_growth_10_to_60_min_MB"] = late.Held() - early.Held();
    state.counters["growth_at_equal_rock_MB"] = GrowthAtEqualRock(early, late, &Window::Sums::resident);
    state.counters["held_growth_at_equal_rock_MB"] = GrowthAtEqualRock(early, late, &Window::Sums::held);
    state.counters["chunks_alive_10_to_15_min"] = early.Chunks();
    state.counters["chunks_alive_55_to_60_min"] = late.Chunks();
    state.counters["metres"] = bot.tally().x - bot.tally().startX;
    app.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MemoryOverAnHourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
