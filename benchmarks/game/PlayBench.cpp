// What a frame of play and a save cost near the start and deep in the cave, with the tests' bot playing by
// touch. Frames are not drawn: drawing is measured on its own.
#include "BenchGame.h"
#include "CarryDown.h"
#include "drive/Bot.h"
#include "drive/Harness.h"
#include "platform/app/Application.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace delvari;

constexpr double warmUpSeconds = 20;

/// A game played by the bot at a depth.
struct DeepGame {
    std::filesystem::path folder = bench::TemporaryFolder("play-bench");
    std::unique_ptr<Harness> game;
    Bot bot{7};

    explicit DeepGame(float depth) {
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        Harness::Options options;
        options.data = folder;
        game = std::make_unique<Harness>(options);
        game->Run("launch");
        game->Run("step 600");
        bench::CarryDown(*game, depth);
        Play(warmUpSeconds);
    }
    ~DeepGame() {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    /// One frame of play; the game's cost in milliseconds, without the bot's.
    double Frame() {
        auto& app = *game->app();
        bot.Act(app.world(), app.input());
        const auto begin = std::chrono::steady_clock::now();
        app.Frame(Bot::frameSeconds);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Bot::frameSeconds); ++i)
            Frame();
    }
    float Depth() { return game->world().FindComponent<CameraMover>()->pickaxe->position().x; }
};

void Percentiles(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    double total = 0;
    for (double m : ms)
        total += m;
    state.counters["mean_ms"] = total / static_cast<double>(ms.size());
    state.counters["p99_ms"] = ms[static_cast<std::size_t>(0.99 * static_cast<double>(ms.size() - 1))];
    state.counters["max_ms"] = ms.back();
}

void BM_PlayFrame(benchmark::State& state) {
    DeepGame game(static_cast<float>(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        const double spent = game.Frame();
        state.SetIterationTime(spent / 1000);
        ms.push_back(spent);
    }
    Percentiles(state, std::move(ms));
    state.counters["depth_m"] = game.Depth();
    state.counters["objects"] = static_cast<double>(game.game->world().objectCount());
}
BENCHMARK(BM_PlayFrame)
    ->Arg(100)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(6000)
    ->Unit(benchmark::kMillisecond);

void BM_SaveAtDepth(benchmark::State& state) {
    DeepGame game(static_cast<float>(state.range(0)));
    auto& hub = *game.game->world().FindComponent<SaveFileHandler>();
    for (auto _ : state)
        hub.SaveStuff();
    state.counters["chunks"] = static_cast<double>(hub.numberOfAllGrounds_byCave);
    state.counters["saved"] = !hub.failedSaving;
}
// A save writes files, whose time on disk varies from run to run: the median of five runs is taken.
BENCHMARK(BM_SaveAtDepth)
    ->Arg(100)
    ->Arg(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
