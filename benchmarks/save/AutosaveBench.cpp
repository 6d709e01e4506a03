// How much an autosave adds to the frames it is spread over: the worst frame while it runs against the
// worst of as many frames of the same game without it.
#include "DugGame.h"
#include "save/SaveFileHandler.h"
#include "session/dive/SessionHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace delvari;
using bench::Game;

// Wall time of a single game step, on a clock that cannot be set back in the middle.
double FrameMs(Game& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_WorstFrameOfAnAutosaveOfThreeDugChunks(benchmark::State& state) {
    Game game;
    auto& world = game.app->world();
    auto& session = *world.FindComponent<SessionHandler>();
    auto& hub = *world.FindComponent<SaveFileHandler>();
    double worstWith = 0, worstWithout = 0;
    int frames = 0;
    for (auto _ : state) {
        // The elapsed time is brought up to the full interval by hand, so no game has to be played
        // until the next autosave.
        session.timePassedSinceLastAutosave = session.autosaveEveryXSeconds;
        session.StartRoutine(session.AutosaveProgress(0));
        double worst = 0;
        // Steps the game until both the routine's flag and the hub's are down. The count outlives
        // the loop because the comparison run below needs it.
        for (frames = 0; SessionHandler::autosaving || hub.savingSaveFile; ++frames)
            worst = std::max(worst, FrameMs(game));
        // Manual time is given in seconds: a worst frame of 8 ms is passed as 0.008. The
        // benchmark's own time is therefore the mean of the worst frames.
        state.SetIterationTime(worst / 1000);
        worstWith = std::max(worstWith, worst);
        state.PauseTiming();
        // A maximum tends to grow with the number of samples, so the plain game gets exactly as
        // many frames as the save took.
        for (int i = 0; i < frames; ++i)
            worstWithout = std::max(worstWithout, FrameMs(game));
        state.ResumeTiming();
    }
    // The frame count is that of the last autosave, whereas both worst times span all iterations.
    state.counters["frames"] = frames;
    state.counters["worst_ms"] = worstWith;
    state.counters["worst_without_ms"] = worstWithout;
    state.counters["added_ms"] = worstWith - worstWithout;
    state.counters["saved"] = !hub.failedSaving && std::filesystem::exists(game.folder / "main_global.info");
}
BENCHMARK(BM_WorstFrameOfAnAutosaveOfThreeDugChunks)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
