#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Component.h"

namespace pf {
class Label;
}

namespace delvari {

class LevelHandler;
class MenuScreenActivationDetector;
class PickaxeMover;

/// Counts the calendar days in a row on which the game was played, keeps the longest run in the
/// statistics, and plays the streak panel once a launch and whenever the run grows while the game runs.
class DailyStreakTracker : public pf::Component {
public:
    PF_NEEDS(menuScreen, pickaxeMover, lvlHandler, dailyStreakText, dailyStreakText_panel,
             dailyStreakText_missionsPanel, dailyStreak_indicator, flame, scroll, dailyStreak_UIPanel)
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<PickaxeMover> pickaxeMover; ///< Its small health bar steps aside for the panel.
    pf::Ref<LevelHandler> lvlHandler;

    pf::WallTime lastLoginDate{}; ///< Local midnight of the day of the last check.
    int currentStreak = 0;

    pf::Ref<pf::Label> dailyStreakText, dailyStreakText_panel, dailyStreakText_missionsPanel;
    pf::Ref<pf::Object> dailyStreak_indicator;
    pf::Ref<pf::Object> flame, scroll; ///< Their width drives the panel's timing.
    pf::Ref<pf::Object> dailyStreak_UIPanel;

    static constexpr double checkEverySeconds = 30;
    // The panel's animation passes these widths.
    static constexpr float grownWidth = 0.3f, shrunkFlameWidth = 0.1f;

    /// Compares today with the last check: the run grows by a day, stays, or starts again at 1.
    void UpdateStreak(bool activateStreakPanel);
    void UpdateStreakManually() { UpdateStreak(false); }
    /// Whether this launch's check with the panel has run.
    bool checkedAtLaunch() const { return checkedAtLaunch_; }

    void Start() override;

private:
    bool QuietForPanel() const;
    void WriteTexts();
    void ShowHealthBar(bool shown);
    pf::Routine CheckRegularly();
    pf::Routine ActivateDailyStreakPanel();

    bool checkedAtLaunch_ = false;
};

} // namespace delvari
