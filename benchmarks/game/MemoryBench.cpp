// Memory: what the game holds above an application with an empty GL surface, after an hour of drawn play,
// and whether that grows over the hour: a reading every ten seconds, fitted over minutes 10 to 60.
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
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <malloc.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace delvari;

constexpr int minute = 60 * 60;      ///< Frames.
constexpr int drawEvery = 10;        ///< Frames: often enough that every picture on screen is made.
constexpr int sampleEvery = 10 * 60; ///< Frames between readings of memory.

/// A reading of memory and of the rock alive when it was taken. How far the pickaxe ranges from home
/// decides how many chunks of rock are alive, and a chunk holds about a megabyte (its mask, the copy that is
/// drawn, its shapes and what lies in it): that follows the play, not its length.
struct Reading {
    double minute, resident, held, chunks;
};

/// Readings from minute `from` to `to`, fitted to a level, a share for each chunk alive and a rate a minute:
/// the growth over those minutes with the rock alive taken into account, and its standard error.
struct Trend {
    double perChunk = 0, growth = 0, error = 0;
};
Trend Fit(const std::vector<Reading>& readings, double from, double to, double Reading::*field) {
    glm::dmat3 normal(0.0);
    glm::dvec3 moments(0.0);
    std::vector<std::pair<glm::dvec3, double>> points;
    for (const Reading& r : readings)
        if (r.minute >= from && r.minute <= to)
            points.emplace_back(glm::dvec3(1, r.chunks, r.minute), r.*field);
    if (points.size() < 4) return {};
    for (const auto& [x, y] : points) {
        normal += glm::outerProduct(x, x);
        moments += x * y;
    }
    const glm::dmat3 inverse = glm::inverse(normal);
    const glm::dvec3 fit = inverse * moments;
    double squares = 0;
    for (const auto& [x, y] : points)
        squares += (y - glm::dot(fit, x)) * (y - glm::dot(fit, x));
    const double variance = squares / static_cast<double>(points.size() - 3);
    return {fit.y, fit.z * (to - from), std::sqrt(variance * inverse[2][2]) * (to - from)};
}

/// The mean of `field` over five minutes from `from`, as a plain look at two stretches of the hour.
double Mean(const std::vector<Reading>& readings, double from, double Reading::*field) {
    double total = 0;
    int count = 0;
    for (const Reading& r : readings)
        if (r.minute >= from && r.minute < from + 5) {
            total += r.*field;
            ++count;
        }
    return count ? total / count : 0;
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
    std::vector<Reading> readings;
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
                readings.push_back({static_cast<double>(frame) / minute, ResidentMb(), HeldMb(),
                                    static_cast<double>(ChunksAlive(app->world()))});
            }
        }
    }
    const double afterAnHour = ResidentMb();
    state.counters["above_empty_MB"] = afterAnHour - empty;
    // The growth over the hour, once the game has settled into its play.
    const Trend resident = Fit(readings, 10, 60, &Reading::resident);
    const Trend held = Fit(readings, 10, 60, &Reading::held);
    state.counters["growth_MB"] = resident.growth;
    state.counters["growth_error_MB"] = resident.error;
    state.counters["held_growth_MB"] = held.growth;
    state.counters["held_growth_error_MB"] = held.error;
    state.counters["held_per_chunk_MB"] = held.perChunk;
    state.counters["plain_growth_MB"] =
        Mean(readings, 55, &Reading::resident) - Mean(readings, 10, &Reading::resident);
    state.counters["plain_held_growth_MB"] =
        Mean(readings, 55, &Reading::held) - Mean(readings, 10, &Reading::held);
    state.counters["chunks_alive_10_to_15_min"] = Mean(readings, 10, &Reading::chunks);
    state.counters["chunks_alive_55_to_60_min"] = Mean(readings, 55, &Reading::chunks);
    state.counters["metres"] = bot.tally().x - bot.tally().startX;
    app.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MemoryOverAnHourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
