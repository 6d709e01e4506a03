#include "session/streak/DailyStreakTracker.h"

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/LocalDay.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/TutorialGate.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari {
namespace {

bool Shown(const pf::Ref<pf::Object>& o) { return o && o->activeSelf(); }

void SetShown(const pf::Ref<pf::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

float Width(const pf::Ref<pf::Object>& o) { return o ? o->localScale.x : 0; }

} // namespace

void DailyStreakTracker::Start() { StartRoutine(CheckRegularly()); }

pf::Routine DailyStreakTracker::CheckRegularly() {
    for (;;) {
        UpdateStreakManually();
        co_await pf::Seconds(checkEverySeconds);
    }
}

void DailyStreakTracker::UpdateStreak(bool activateStreakPanel) {
    const pf::WallTime today = LocalDay::StartOf(world().clock().Now());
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
    lastLoginDate = today;
    WriteTexts();
    if (activateStreakPanel) checkedAtLaunch_ = true;
    if (activateStreakPanel || grew) StartRoutine(ActivateDailyStreakPanel());
}

void DailyStreakTracker::WriteTexts() {
    const std::string days = std::to_string(currentStreak);
    dailyStreakText->SetText(days);
    dailyStreakText_panel->SetText(days);
    if (dailyStreakText_missionsPanel)
        dailyStreakText_missionsPanel->SetText(days + (currentStreak == 1 ? " day" : " days"));
}

bool DailyStreakTracker::QuietForPanel() const {
    const bool menuOpen = menuScreen->MenuActive();
    const bool treasureStarting = menuScreen && Shown(menuScreen->panel_treasureStarted);
    const bool tutorialDone = TutorialGate::tut_currentStep > tutorialCutoffPoint;
    const bool pastFirstLevel = lvlHandler->playerLevel() > 1;
    // A level-up that is due celebrates first; its panel would otherwise wait for this one.
    const bool levelUpDue = lvlHandler->waitingToShowLevelUpScreen;
    return !menuOpen && !treasureStarting && tutorialDone && pastFirstLevel && !levelUpDue;
}

void DailyStreakTracker::ShowHealthBar(bool shown) {
    SetShown(pickaxeMover->dynamicHealthBar_fillArea, shown);
    SetShown(pickaxeMover->dynamicHealthBar_heart, shown);
}

pf::Routine DailyStreakTracker::ActivateDailyStreakPanel() {
    SetShown(dailyStreak_indicator, false);
    co_await pf::WaitUntil([this] { return QuietForPanel(); });
    ShowHealthBar(false);
    SetShown(dailyStreak_UIPanel, true);
    co_await pf::WaitUntil([this] { return Width(flame) >= grownWidth && Width(scroll) >= grownWidth; });
    co_await pf::WaitUntil([this] { return Width(flame) <= shrunkFlameWidth; });
    SetShown(dailyStreak_indicator, true);
    co_await pf::WaitUntil([this] { return Width(flame) == 0 && Width(scroll) == 0; });
    SetShown(dailyStreak_UIPanel, false);
}

} // namespace delvari
