// A cave change at the home base, from the press of a cave button to a game that takes touches again in
// the new cave: away from a cave played down to a depth, and back into it. Every frame is drawn. The
// change clears the old cave one object a frame, loads the new one over several frames and flies the
// camera to the pickaxe in game time, so the frames count as much as their cost: `wall_s` steps them as
// fast as they go, `game_s` is the game time they make, and `worst_s` counts each frame as its own cost
// or a sixtieth of a second, whichever is longer, as a screen shows them: that is what the player waits.
#include "BenchGame.h"
#include "CarryDown.h"
#include "caves/CaveHandler.h"
#include "drive/Harness.h"
#include "drive/State.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace delvari;
using Clock = std::chrono::steady_clock;

constexpr double frameSeconds = 1.0 / 60;
constexpr int mostFrames = 60 * 600;
constexpr int pressFinger = 9;
constexpr int otherCave = 1;

/// Taps a control once it is shown and takes touches: a save or a panel may hold it a moment.
void TapWhenReady(Harness& game, const std::string& control) {
    for (int frame = 0; frame < 600; ++frame) {
        const auto ui = bench::Must(game, "ui");
        for (const auto& shown : ui["controls"])
            if (shown["name"] == control && shown["interactable"].get<bool>()) {
                bench::Must(game, "tap " + control);
                return;
            }
        bench::Must(game, "step 1");
    }
    throw std::runtime_error(control + " never took a touch: " + bench::Must(game, "ui").dump());
}

bool Loading(Harness& game) { return QueryState(game.world())["loading"].get<bool>(); }

struct Change {
    int frames = 0;
    double wall = 0, shown = 0, longest = 0; ///< Seconds.
};

/// Opens the caves menu and presses `cave`'s button, then steps drawn frames until the game is playable
/// in that cave.
Change ChangeTo(Harness& game, int cave) {
    TapWhenReady(game, "cavesButton");
    bench::Must(game, "step 30");
    auto& app = *game.app();
    const pf::Object* button = pf::FindShownControl(app.world(), "caveButton_" + std::to_string(cave));
    if (!button) throw std::runtime_error("no button for cave " + std::to_string(cave));
    app.input().FingerDown(pressFinger, pf::ScreenCenter(*button));
    Change change;
    bool started = false;
    while (change.frames < mostFrames) {
        const auto begin = Clock::now();
        app.Frame(static_cast<float>(frameSeconds));
        app.Draw();
        const double spent = std::chrono::duration<double>(Clock::now() - begin).count();
        change.wall += spent;
        change.shown += std::max(frameSeconds, spent);
        change.longest = std::max(change.longest, spent);
        if (++change.frames == 1) app.input().FingerUp(pressFinger);
        const bool loading = Loading(game);
        started = started || loading;
        if (!started && change.frames > 10) throw std::runtime_error("the press changed nothing");
        if (started && !loading) {
            if (app.world().FindComponent<CaveHandler>()->currentCave != cave)
                throw std::runtime_error("not in cave " + std::to_string(cave));
            return change;
        }
    }
    throw std::runtime_error("the game never became playable");
}

void BM_CaveChange(benchmark::State& state) {
    const auto folder = bench::TemporaryFolder("cave-bench");
    try {
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        Harness::Options options;
        options.data = folder;
        Harness game(options);
        bench::Must(game, "launch");
        bench::Must(game, "step 600");
        auto& world = game.world();
        world.FindComponent<CoinHandler>()->SetCoins(5'000'000);
        world.FindComponent<LevelHandler>()->SetPlayerLevel(40);
        bench::CarryDown(game, static_cast<float>(state.range(0)));
        bench::Must(game, "step 60");
        // The other cave is bought first, as a player would before going there.
        TapWhenReady(game, "cavesButton");
        bench::Must(game, "step 30");
        bench::Must(game, "tap unlockCaveButton_" + std::to_string(otherCave));
        bench::Must(game, "tap confirmCaveUnlockButton");
        bench::Must(game, "step 30");
        TapWhenReady(game, "closeCavesButton");
        bench::Must(game, "step 30");
        if (!game.app()->Draw()) {
            state.SkipWithError("no display to draw into");
            return;
        }
        Change worst, away, back;
        int iteration = 0;
        for (auto _ : state) {
            // Away from the deep cave, then back into it.
            const bool leaving = iteration++ % 2 == 0;
            const Change change = ChangeTo(game, leaving ? otherCave : 0);
            state.SetIterationTime(change.wall);
            (leaving ? away : back) = change;
            if (change.shown > worst.shown) worst = change;
            bench::Must(game, "step 60");
        }
        state.counters["worst_s"] = worst.shown;
        state.counters["wall_s"] = worst.wall;
        state.counters["game_s"] = worst.frames * frameSeconds;
        state.counters["frames"] = worst.frames;
        state.counters["longestFrame_ms"] = worst.longest * 1000;
        state.counters["away_s"] = away.shown;
        state.counters["back_s"] = back.shown;
        state.counters["depth_m"] = world.FindComponent<CameraMover>()->pickaxe->position().x;
        bench::Must(game, "quit");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    std::filesystem::remove_all(folder);
}
// The depth the cave was played down to before the change.
BENCHMARK(BM_CaveChange)->Arg(100)->Arg(2000)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
