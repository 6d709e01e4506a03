/*
 * Turns gained experience into bar movement, and a full bar into a level. AddXP only stores the
 * gain and raises a flag; Update then moves the bar until it meets its target or reaches the end,
 * where LevelUp takes the requirement off and the rest carries on. While the bar is still, Update
 * shows a waiting gem summary instead. The level-up panel runs as a routine, whose waiting flag
 * prevents a second one and holds the summary back.
 */
#include "session/levels/LevelHandler.h"

#include "caves/CaveUnlock.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/services/AnalyticsHandler.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace delvari {

namespace {
constexpr int lastEarlyLevel = 5, lastMiddleLevel = 10;
constexpr float earlyGrowth = 1.12f, middleGrowth = 1.3f, lateGrowth = 1.13f;
constexpr float fullTolerance = 1e-6f; ///< Relative, as single precision compares.
constexpr float trophyRestScale = 0.1f;

// The tolerance scales with the larger value, so against 0 only 0 itself matches.
bool Near(float a, float b) {
    return std::fabs(a - b) <= fullTolerance * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

// The level just reached picks the growth: up to 5, then up to 10, then beyond. Reaching level 2
// from 300 gives 336, and level 3 gives 376, as the fraction of 376.32 is cut off.
int LevelHandler::NextRequirement(int requirement, int newLevel) {
    const float growth = newLevel <= lastEarlyLevel    ? earlyGrowth
                         : newLevel <= lastMiddleLevel ? middleGrowth
                                                       : lateGrowth;
    const float grown = static_cast<float>(requirement) * growth;
    // Past the largest int the requirement stays there instead of wrapping.
    if (grown >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return std::max(1, static_cast<int>(grown));
}

int LevelHandler::HighestLevel(int firstRequirement) {
    int level = 1;
    for (int requirement = std::max(1, firstRequirement); requirement < std::numeric_limits<int>::max();)
        requirement = NextRequirement(requirement, ++level);
    return level;
}

void LevelHandler::SetPlayerLevel(int level) {
    _playerLevel = level;
    textUpdater->UpdateLevelsText();
}

void LevelHandler::AddXP(int xpToAdd) {
    // Widened before adding, so the sum cannot overflow before it is saturated.
    xp = CoinHandler::Saturate(static_cast<long long>(xp) + xpToAdd);
    StatisticsHandler::Add(stats->stats_totalXPCollected, xpToAdd);
    shouldFillProgressBar = true;
}

void LevelHandler::Update() {
    if (shouldFillProgressBar)
        FillProgressBar();
    else
        ShowWaitingGemSummary();
}

// Runs once a frame while the flag is up. With 450 of 300 the target is 1.5: the bar fills to 1,
// LevelUp leaves 150 of 336, and the bar starts again from 0 toward about 0.45. The flag stays up
// after a level-up, so the next frame carries on.
void LevelHandler::FillProgressBar() {
    const float target = static_cast<float>(xp) / static_cast<float>(xpForNextLevel);
    const float step = fillSpeed * time().deltaTime;
    const float value = progressBar->value();
    // The step is clamped both ways, so the bar can also fall back and does not overshoot its
    // target.
    progressBar->SetValue(value + std::clamp(target - value, -step, step));
    if (Near(progressBar->value(), 1)) {
        LevelUp();
        progressBar->SetValue(0);
    } else if (Near(progressBar->value(), target)) {
        shouldFillProgressBar = false;
    }
}

void LevelHandler::LevelUp() {
    xp -= xpForNextLevel;
    // The level changes before the lines below, since the next requirement is worked out from the
    // new one.
    SetPlayerLevel(CoinHandler::Saturate(static_cast<long long>(_playerLevel) + 1));
    // The level reached, not the one left.
    if (AnalyticsHandler::ServiceInitialized(world())) analytics->RecordPlayerLevel();
    xpForNextLevel = NextRequirement(xpForNextLevel, _playerLevel);
    caveUnlock->CheckIfNewCaveCanBeBought();
    // Several level-ups in one gain show one panel, for the last level reached.
    if (xp >= xpForNextLevel) return;
    levelUp_Panel_levelDescr->SetText(LevelTitle(_playerLevel));
    levelUp_Panel_levelAmount->SetText(std::to_string(_playerLevel));
    // If a panel is already pending, it shows the texts just set, and no second routine starts.
    if (!waitingToShowLevelUpScreen) StartRoutine(ActivateLevelUpScreen());
}

// The daily-streak and treasure-started panels are tested by name because MenuActive leaves them
// out. A missing gem detector or menu detector does not hold the panel back.
bool LevelHandler::QuietForLevelUpPanel() const {
    const bool pocketCountUp = gemDetector && !gemDetector->finishedAnimatingTweenedPocketCoins;
    const auto* menus = menuDetector.get();
    const bool panelOpen =
        menus && (menus->MenuActive() || pf::ShownSelf(menus->panel_treasureFound) ||
                  pf::ShownSelf(menus->panel_dailyStreaks) || pf::ShownSelf(menus->panel_treasureStarted));
    return gemFoundAnimationOver && !pocketCountUp && !panelOpen;
}

pf::Routine LevelHandler::ActivateLevelUpScreen() {
    waitingToShowLevelUpScreen = true;
    co_await pf::WaitUntil([this] { return QuietForLevelUpPanel(); });
    if (pickMover->UIPanel) pickMover->UIPanel->SetActive(false);
    levelUp_Panel->SetActive(true);
    // The panel's animation ends by shrinking the trophy away.
    co_await pf::WaitUntil([this] { return trophy->localScale.x == 0; });
    levelUp_Panel->SetActive(false);
    // The scale must leave 0 here, because the next panel's wait looks for 0 and could otherwise
    // be met at once.
    trophy->localScale.x = trophy->localScale.y = trophyRestScale;
    inGameMusic_audioSource->SetPaused(false);
    waitingToShowLevelUpScreen = false;
}

void LevelHandler::ShowWaitingGemSummary() {
    if (!gemDetector->hasToShowGemSummary) return;
    if (pf::ShownSelf(levelUp_Panel) || waitingToShowLevelUpScreen) return;
    const auto* menus = menuDetector.get();
    // A covered summary is given up, not postponed: the request below is cleared either way.
    const bool covered =
        menus && (pf::ShownSelf(menus->panel_treasureStarted) || pf::ShownSelf(menus->panel_dailyStreaks));
    if (!covered) gemDetector->gem_Summary->SetActive(true);
    StartRoutine(DeactivateGemSummaryAfterShowing());
    // The routine's condition also needs this flag down, so it cannot hide the summary before the
    // request is taken.
    gemDetector->hasToShowGemSummary = false;
}

pf::Routine LevelHandler::DeactivateGemSummaryAfterShowing() {
    // The summary's own animation brings it back to where it started.
    co_await pf::WaitUntil([this] {
        return !gemDetector->hasToShowGemSummary &&
               gemDetector->gem_Summary->localPosition.x == gemDetector->gem_summary_defaultXPos;
    });
    gemDetector->gem_Summary->SetActive(false);
}

} // namespace delvari
