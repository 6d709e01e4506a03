/*
 * Plays a real game through its launch and through date changes, then reads the daily streak back
 * from the tracker's own fields, labels and panel. Setup leaves a loaded game and a pointer to the
 * tracker; the tests then raise the player level, move the clock by command and step frames. They
 * never call the tracker's check themselves, so a date change needs enough frames after it for the
 * timed check to come round.
 */
#include "game/Play.h"

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/levels/LevelHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/streak/DailyStreakTracker.h"

namespace delvari::testing {
namespace {

constexpr long long hour = 3600, day = 24 * hour;
// Enough frames for one timed check at 60 frames a second, plus two to spare: an interval of 1 s
// would give 62.
constexpr int checkFrames = static_cast<int>(DailyStreakTracker::checkEverySeconds * 60) + 2;

/// A fresh game at noon, loaded, with its streak tracker at hand.
struct Streak : Play {
    DailyStreakTracker* streak = nullptr;

    void SetUp() override {
        Launch();
        FinishLoading();
        Ok("step 1");
        streak = game->world().FindComponent<DailyStreakTracker>();
        ASSERT_NE(streak, nullptr);
    }
    bool PanelShown() const { return streak->dailyStreak_UIPanel->activeSelf(); }
    /// Lets the panel that is due play to its end.
    void PlayPanel() {
        ASSERT_TRUE(StepUntil([this] { return PanelShown(); }, 10));
        ASSERT_TRUE(StepUntil([this] { return !PanelShown(); }, 400));
    }
    /// Moves the date by `seconds` and lets the next regular check see it; tells whether the panel showed.
    bool MoveClock(long long seconds) {
        Ok("clock " + std::to_string(seconds));
        bool panel = false;
        for (int frame = 0; frame < checkFrames; ++frame) {
            Ok("step 1");
            // Gathered over all the frames, so a panel that closes again before the last one still
            // counts.
            panel |= PanelShown();
        }
        return panel;
    }
};

TEST_F(Streak, AFreshGameStartsAtOneAndShowsThePanelOncePastTheFirstLevel) {
    EXPECT_EQ(streak->currentStreak, 1);
    EXPECT_TRUE(streak->checkedAtLaunch());
    EXPECT_EQ(streak->dailyStreakText_missionsPanel->text(), "1 day");
    Ok("step 60");
    EXPECT_FALSE(PanelShown()) << "a first-level player is still learning";
    EXPECT_FALSE(streak->dailyStreak_indicator->activeSelf());
    Find<LevelHandler>().SetPlayerLevel(2);
    ASSERT_TRUE(StepUntil([this] { return PanelShown(); }, 10));
    EXPECT_EQ(streak->dailyStreakText_panel->text(), "1");
    ASSERT_TRUE(StepUntil([this] { return streak->flame->localScale.x >= 0.9f; }, 120)) << "the flame grows";
    EXPECT_FALSE(streak->dailyStreak_indicator->activeSelf()) << "the badge waits while the panel plays";
    ASSERT_TRUE(StepUntil([this] { return !PanelShown(); }, 400));
    EXPECT_EQ(streak->flame->localScale.x, 0);
    EXPECT_EQ(streak->scroll->localScale.x, 0);
    EXPECT_TRUE(streak->dailyStreak_indicator->activeSelf());
}

TEST_F(Streak, TheRunGrowsOnTheNextDayStaysOnTheSameAndStartsAgainAfterAGap) {
    struct Case {
        const char* what;
        long long move;
        int streak;
        bool panel;
        const char* onMissions;
    };
    // The first day's panel waits for level 2. Playing it out here means that a panel seen in the
    // loop comes from the clock move.
    Find<LevelHandler>().SetPlayerLevel(2);
    PlayPanel();
    // The clock moves add up from case to case, while the streak and its record are put back to 5.
    // From noon the time goes to 15:00, to the next day, back to the first day, to two days before
    // it, and to the first day again.
    for (const Case& c : {Case{"later the same day", 3 * hour, 5, false, "5 days"},
                          Case{"the next day", day, 6, true, "6 days"},
                          Case{"the clock set back a day", -day, 5, false, "5 days"},
                          Case{"the clock set back two days", -2 * day, 1, false, "1 day"},
                          Case{"a missed day", 2 * day, 1, false, "1 day"}}) {
        streak->currentStreak = 5;
        StatisticsHandler::stats_streaks_maxAmountReached = 5;
        const bool panel = MoveClock(c.move);
        EXPECT_EQ(streak->currentStreak, c.streak) << c.what;
        // The record does not fall with the streak: a restart at 1 leaves it at 5, and growth to 6
        // lifts it to 6.
        EXPECT_EQ(StatisticsHandler::stats_streaks_maxAmountReached, std::max(5, c.streak)) << c.what;
        EXPECT_EQ(streak->dailyStreakText->text(), std::to_string(c.streak)) << c.what;
        EXPECT_EQ(panel, c.panel) << c.what;
        EXPECT_EQ(streak->dailyStreakText_missionsPanel->text(), c.onMissions) << c.what;
    }
}

} // namespace
} // namespace delvari::testing
