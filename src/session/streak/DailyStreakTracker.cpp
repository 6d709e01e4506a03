/*
 * Counts the days in a row on which the game is played and celebrates them with a panel. A routine
 * begun in Start repeats the check, so a day that turns while the game runs is noticed too.
 * UpdateStreak compares the local day with the last login, settles the streak and its record, and
 * starts the panel routine when there is something to show. That routine waits for a quiet moment
 * and then follows the panel's animation by the widths of its pictures.
 */
#include "session/streak/DailyStreakTracker.h"

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/LocalDay.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

// A missing picture has width 0, the same as one that has shrunk away.
float Width(const pf::Ref<pf::Object>& o) { return o ? o->localScale.x : 0; }

} // namespace

void DailyStreakTracker::Start() { StartRoutine(CheckRegularly()); }

// Checks first and waits afterwards, so the first check comes at once.
pf::Routine DailyStreakTracker::CheckRegularly() {
    for (;;) {
        UpdateStreakManually();
        co_await pf::Seconds(checkEverySeconds);
    }
}

void DailyStreakTracker::UpdateStreak(bool activateStreakPanel) {
    const pf::WallTime today = LocalDay::StartOf(world().clock().Now());
    // Whole local days, so a second check on the same day gives 0 and changes nothing. From a
    // streak of 4, a difference of 1 gives 5, and 3 gives 1. A difference of -1 keeps the 4, so a
    // clock one day back costs nothing.
    const int days = LocalDay::DaysBetween(lastLoginDate, today);
    bool grew = false;
    if (days == 1) {
        ++currentStreak;
        grew = true;
    } else if (days > 1 || days < -1) {
        currentStreak = 1; // A missed day, or a clock set back by more than a day.
    }
    auto& longest = StatisticsHandler::stats_streaks_maxAmountReached;
    longest = std::max(longest, currentStreak);
    // Stored only after the difference was taken, as it is the starting point of the next check.
    lastLoginDate = today;
    WriteTexts();
    if (activateStreakPanel) checkedAtLaunch_ = true;
    // The launch check shows the panel even if the streak did not grow; later checks need growth.
    if (activateStreakPanel || grew) StartRoutine(ActivateDailyStreakPanel());
}

void DailyStreakTracker::WriteTexts() {
    const std::string days = std::to_string(currentStreak);
    dailyStreakText->SetText(days);
    dailyStreakText_panel->SetText(days);
    if (dailyStreakText_missionsPanel)
        dailyStreakText_missionsPanel->SetText(days + (currentStreak == 1 ? " day" : " days"));
}

// All conditions must hold in the same frame, as the waiting routine asks for them together.
bool DailyStreakTracker::QuietForPanel() const {
    const bool menuOpen = menuScreen->MenuActive();
    const bool treasureStarting = menuScreen && pf::ShownSelf(menuScreen->panel_treasureStarted);
    const bool tutorialDone = TutorialHandler::Finished();
    const bool pastFirstLevel = lvlHandler->playerLevel() > 1;
    // A level-up that is due celebrates first; its panel would otherwise wait for this one.
    const bool levelUpDue = lvlHandler->waitingToShowLevelUpScreen;
    return !menuOpen && !treasureStarting && tutorialDone && pastFirstLevel && !levelUpDue;
}

void DailyStreakTracker::ShowHealthBar(bool shown) {
    pf::SetShown(pickaxeMover->dynamicHealthBar_fillArea, shown);
    pf::SetShown(pickaxeMover->dynamicHealthBar_heart, shown);
}

pf::Routine DailyStreakTracker::ActivateDailyStreakPanel() {
    pf::SetShown(dailyStreak_indicator, false);
    co_await pf::WaitUntil([this] { return QuietForPanel(); });
    ShowHealthBar(false);
    pf::SetShown(dailyStreak_UIPanel, true);
    // Waits for full size first. The pictures may start small, and the shrinking test below would
    // then pass before the animation had begun.
    co_await pf::WaitUntil([this] { return Width(flame) >= grownWidth && Width(scroll) >= grownWidth; });
    co_await pf::WaitUntil([this] { return Width(flame) <= shrunkFlameWidth; });
    // The indicator comes back while the flame is still shrinking, before the panel is hidden.
    pf::SetShown(dailyStreak_indicator, true);
    // Compares with exactly 0, so the animation has to end at that width and not merely near it.
    co_await pf::WaitUntil([this] { return Width(flame) == 0 && Width(scroll) == 0; });
    pf::SetShown(dailyStreak_UIPanel, false);
}

} // namespace delvari
