// Drawing a classic run at 432 x 936 while its cave's hazard is on screen, for each of the twelve kinds.
// The run is reached by touch from a save that has chosen the hazard's cave and the tests' bot digs on.
// When no hazard has been in view for four seconds and no wave runs, the next wave comes at once, as it
// would when the scheduler's clock or gem count runs out. A picture is timed only while a hazard of the
// kind is in view; the frames between are not timed.
#include "BenchGame.h"
#include "caves/CaveNames.h"
#include "caves/hazards/CaveEventManager.h"
#include "caves/hazards/CaveHazard.h"
#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "drive/Bot.h"
#include "drive/Harness.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiQuery.h"
#include "session/tutorial/TutorialHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using delvari::classic::FileAccess;
using delvari::classic::GameManager;
using delvari::classic::GemSpawning;

namespace {

using namespace delvari;

constexpr int draws = 240;
constexpr int framesBetweenDraws = 6;     ///< With the draws, 24 s of the run: a whole wave of the longest.
constexpr int framesBeforeNextWave = 240; ///< Without a hazard in view, before the scheduler brings one.
constexpr int longestWait = 60 * 60;      ///< Frames without a hazard in view before giving up.

bool Shown(Harness& game, const char* control) { return pf::FindShownControl(game.world(), control); }

void StepUntil(Harness& game, const std::function<bool()>& done, const std::string& what) {
    for (int frame = 0; frame < 1200 && !done(); ++frame)
        bench::Must(game, "step 1");
    if (!done()) throw std::runtime_error("never " + what);
}

/// A classic run in the cave of hazard kind `kind`, started by touch, and the bot playing it.
class HazardRun {
public:
    explicit HazardRun(int kind) : kind_(kind) {
        const int cave = kind + 1;
        const pf::Storage storage(folder_);
        storage.Save("currentCaveID", cave, FileAccess::SaveFile);
        storage.Save("caveUnlocked_" + std::string(caveShortNames[static_cast<std::size_t>(cave - 1)]), true);
        TutorialHandler::freshGameStep = TutorialHandler::finishedStep;
        Harness::Options options;
        options.data = folder_;
        game_ = std::make_unique<Harness>(options);
        bench::Must(*game_, "launch");
        StepUntil(
            *game_, [this] { return !bench::Must(*game_, "state")["loading"].get<bool>(); }, "loaded");
        StepUntil(
            *game_, [this] { return Shown(*game_, "classicButton"); }, "offered the classic run");
        DeclineForms();
        bench::Must(*game_, "tap classicButton");
        bench::Must(*game_, "step 2");
        DeclineForms();
        StepUntil(
            *game_, [this] { return Shown(*game_, "playButton"); }, "offered a run");
        bench::Must(*game_, "tap playButton");
        bench::Must(*game_, "step 2");
        auto& world = game_->world();
        events_ = world.FindComponent<CaveEventManager>();
        const auto* gems = world.FindComponent<GemSpawning>();
        if (!GameManager::ingame || !events_ || !gems || gems->currentCaveID != cave)
            throw std::runtime_error("no run in cave " + std::to_string(cave));
        health_ = GameManager::health;
    }
    ~HazardRun() {
        game_.reset();
        std::filesystem::remove_all(folder_);
    }
    pf::Application& app() { return *game_->app(); }

    /// One frame of the run. Health lost to hits is given back, so that the run goes on.
    void Step() {
        auto& app = *game_->app();
        bot_.Act(app.world(), app.input());
        GameManager::health = health_;
        app.Frame(Bot::frameSeconds);
        inView_ = InView();
        sinceSeen_ = inView_ ? 0 : sinceSeen_ + 1;
        if (sinceSeen_ > framesBeforeNextWave && !CaveEventManager::spawningEvent) {
            // As when the scheduler's clock or gem count runs out.
            events_->caveEventTimer = events_->spawnCaveEventApproxEveryXSeconds;
            events_->spawnCounter = events_->spawnsBetweenEnemies;
            sinceSeen_ = 0;
        }
        if (!GameManager::ingame) throw std::runtime_error("the run ended");
    }
    /// Steps on until a hazard of the kind is in view.
    void StepIntoView() {
        for (int frame = 0; !inView_; ++frame) {
            if (frame > longestWait) throw std::runtime_error("no hazard came into view");
            Step();
        }
    }
    /// Hazards of the kind, not yet over, whose centre is in the view.
    int inView() const { return inView_; }

private:
    int InView() const {
        const auto& world = game_->world();
        const pf::Camera* camera = pf::Camera::Main(world);
        if (!camera) return 0;
        const auto view = camera->DrawnView();
        int count = 0;
        for (const pf::Object* hazard : world.FindAllWithTag(CaveEventManager::TagOf(kind_))) {
            const auto* rule = hazard->Get<CaveHazard>();
            const pf::Vec3 at = hazard->position();
            if (hazard->activeInHierarchy() && rule && !rule->mustBeDestroyed && at.x >= view.min.x &&
                at.x <= view.max.x && at.y >= view.min.y && at.y <= view.max.y)
                ++count;
        }
        return count;
    }
    void DeclineForms() {
        for (const char* no : {"consentDecline", "videoConsentDeny"})
            if (Shown(*game_, no)) {
                bench::Must(*game_, std::string("tap ") + no);
                bench::Must(*game_, "step 30");
            }
    }

    int kind_;
    std::filesystem::path folder_ = bench::TemporaryFolder("hazard-bench");
    std::unique_ptr<Harness> game_;
    CaveEventManager* events_ = nullptr;
    Bot bot_{7, Bot::Habits{.restartsRuns = false}};
    float health_ = 100;
    int inView_ = 0;
    int sinceSeen_ = framesBeforeNextWave; ///< The first wave comes at once.
};

void DrawHazard(benchmark::State& state, int kind) {
    try {
        HazardRun run(kind);
        if (!run.app().Draw()) {
            state.SkipWithError("no display to draw into");
            return;
        }
        int mostCalls = 0, mostInView = 0;
        double slowest = 0;
        for (auto _ : state) {
            for (int frame = 0; frame < framesBetweenDraws; ++frame)
                run.Step();
            run.StepIntoView();
            double seconds = 0;
            const auto stats = bench::TimedDraw(run.app(), seconds);
            state.SetIterationTime(seconds);
            mostCalls = std::max(mostCalls, stats.drawCalls);
            mostInView = std::max(mostInView, run.inView());
            slowest = std::max(slowest, seconds);
        }
        state.counters["drawCalls"] = mostCalls;
        state.counters["inView"] = mostInView;
        state.counters["max_ms"] = slowest * 1000;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// One benchmark a kind, named after the kind's hazard.
const bool registered = [] {
    for (int kind = 1; kind <= CaveEventManager::kinds; ++kind) {
        const std::string tag = CaveEventManager::TagOf(kind);
        const std::string name = "BM_DrawHazard/" + tag.substr(tag.find('_') + 1);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [kind](benchmark::State& state) { DrawHazard(state, kind); })
            ->UseManualTime()
            ->Iterations(draws)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
