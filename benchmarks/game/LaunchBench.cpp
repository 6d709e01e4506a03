// Launch to playable: from creating the application to the loading screen's close, drawing every frame.
// A window shows at most 60 frames a second, so a frame counts as its own cost or a sixtieth of a second,
// whichever is longer; the loading screen's fixed waits are in that count.
#include "BenchGame.h"
#include "CarryDown.h"
#include "drive/Harness.h"
#include "drive/State.h"
#include "platform/app/Application.h"
#include "scene/Game.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace delvari;
using Clock = std::chrono::steady_clock;

constexpr double frameMs = 1000.0 / 60;
constexpr int mostFrames = 60 * 30;

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

/// Seconds from nothing to a game that takes touches, in `folder`.
double LaunchToPlayable(const std::filesystem::path& folder) {
    const auto begin = Clock::now();
    auto app = bench::CreateGame(folder, 1);
    app->Launch();
    double elapsed = Ms(begin);
    for (int frame = 0; frame < mostFrames; ++frame) {
        const auto start = Clock::now();
        app->Frame(static_cast<float>(frameMs / 1000));
        app->Draw();
        elapsed += std::max(frameMs, Ms(start));
        if (!QueryState(app->world())["loading"].get<bool>()) return elapsed / 1000;
    }
    throw std::runtime_error("the game never became playable");
}

/// A saved game `depth` metres down.
void SaveAtDepth(const std::filesystem::path& folder, float depth) {
    Harness::Options options;
    options.data = folder;
    Harness game(options);
    game.Run("launch");
    game.Run("step 600");
    bench::CarryDown(game, depth);
    game.Run("quit");
}

void BM_LaunchToPlayable(benchmark::State& state) {
    TutorialHandler::freshGameStep = state.range(0) ? TutorialHandler::finishedStep : 0;
    const auto saved = bench::TemporaryFolder("launch-bench");
    if (state.range(0)) SaveAtDepth(saved, static_cast<float>(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        const auto folder = bench::TemporaryFolder("launch-bench");
        if (state.range(0)) std::filesystem::copy(saved, folder, std::filesystem::copy_options::recursive);
        const double seconds = LaunchToPlayable(folder);
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::remove_all(saved);
    state.counters["worst_s"] = worst;
}
// 0: a fresh game, else a save at that depth.
BENCHMARK(BM_LaunchToPlayable)
    ->Arg(0)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
