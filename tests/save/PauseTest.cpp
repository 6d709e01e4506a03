#include "AutosavePlay.h"

#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::testing {
namespace {

using Stats = StatisticsHandler;

struct Pause : SavePlay {
    Stats& stats() {
        auto* s = Stats::Find(game->world());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    /// Three closed play sessions and one running for 12.5 s.
    void ArrangeSessions() {
        Stats::stats_sessionsAmount = 3;
        Stats::stats_sessionLengths = {10, 20, 30};
        stats().stats_totalTimeMining_session = 12.5f;
    }
    void ExpectSessions(float amount, const std::vector<float>& lengths, float running) {
        EXPECT_EQ(Stats::stats_sessionsAmount, amount);
        EXPECT_EQ(Stats::stats_sessionLengths, lengths);
        EXPECT_EQ(stats().stats_totalTimeMining_session, running);
    }
};

struct Return {
    const char* name;
    double secondsAway;
    bool tutorialFinished;
    bool takenBack;
};

TEST_F(Pause, AReturnWithinNinetySecondsOfTheSaveTakesThePauseBack) {
    const Return returns[] = {
        {"after 30 s", 30, true, true},
        {"after exactly 90 s", 90, true, false},
        {"with the clock set back", -600, true, true},
        {"in a game that never saved", 30, false, false},
    };
    Launch();
    for (const auto& r : returns) {
        SCOPED_TRACE(r.name);
        std::filesystem::remove(options.data / "main_global.info");
        TutorialHandler::tut_currentStep = r.tutorialFinished ? TutorialHandler::finishedStep : 13;
        ArrangeSessions();
        Ok("pause");
        ExpectSessions(4, {10, 20, 30, 12.5f}, 0);
        EXPECT_EQ(MainFile("main_global.info").Has("PauseTime"), r.tutorialFinished);

        Ok("clock " + std::to_string(r.secondsAway));
        Ok("resume");
        if (r.takenBack)
            ExpectSessions(3, {10, 20, 30}, 12.5f);
        else
            ExpectSessions(4, {10, 20, 30, 12.5f}, 0);
    }
}

TEST_F(Pause, WhileTheLoadingScreenIsUpNothingIsCountedOrSaved) {
    game = std::make_unique<Harness>(options);
    Ok("launch");
    Stats::stats_sessionsAmount = 3;
    Ok("pause");
    Ok("resume");
    EXPECT_EQ(Stats::stats_sessionsAmount, 3);
    EXPECT_FALSE(MainFile("main_global.info").Has("coins"));
}

/// Where an autosave stands when the game goes to the background or its window is closed.
struct Moment {
    const char* name;
    float delay;
    const char* until; ///< Frames stepped after the autosave starts, up to this log line (or none).
    int frames;
    const char* leave; ///< "pause", or "quit" to close the window.
};

TEST_F(Pause, APauseOrQuitDuringAnAutosaveStillSavesThePresentState) {
    const Moment moments[] = {
        {"paused during its delay", 3, nullptr, 30, "pause"},
        {"paused while it gathers", 0, nullptr, 60, "pause"},
        {"paused as its worker writes", 0, "Saving now async", 0, "pause"},
        {"closed while it gathers", 0, nullptr, 60, "quit"},
        {"closed as its worker writes", 0, "Saving now async", 0, "quit"},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.name);
        std::filesystem::remove_all(options.data);
        Launch();
        StartAutosave(m.delay);
        Ok("step " + std::to_string(m.frames));
        if (m.until) {
            ASSERT_TRUE(StepUntil([&] { return Logged(m.until); }));
        }
        ASSERT_TRUE(Autosaving());
        coins().SetCoins(2024); // after the autosave took the world, if it has
        Ok(m.leave);
        EXPECT_EQ(SavedCoins(), 2024) << "the present state, not the autosave's";
        if (std::string(m.leave) == "quit") continue;
        EXPECT_FALSE(Autosaving());
        EXPECT_FALSE(hub().AutosaveRunning());
        EXPECT_FALSE(session().autosavingScreenPanel_async->activeSelf());
        Ok("resume");
        // A delayed autosave goes on after the pause and saves again, as it would have.
        FinishAutosave();
        Kill();
    }
}

} // namespace
} // namespace delvari::testing
