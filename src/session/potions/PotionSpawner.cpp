/*
 * Counts down to the next super potion, places it at the right edge of the view, and runs the
 * super mode. Starting the mode sets the pickaxe's five levels aside in the temp_ fields and
 * raises them to the maximum; ending it writes them back. Update drives both timers, and the
 * potion timer stands still during super mode.
 */
#include "session/potions/PotionSpawner.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemSpawner.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace delvari {
namespace {

constexpr float secondsPerMinute = 60;
constexpr float spiralLead = 5; ///< Seconds before a potion at which the indicator starts to draw the eye.
constexpr float rightEdge = 1;

// Pointers into the handler, so callers can write through them. StartSuperMode and EndSuperMode
// pair them by index with the temp_ fields, so the order must be the same in all three places.
std::array<float*, 5> Levels(PickaxePropertiesHandler& p) {
    return {&p.luck_level, &p.speed_level, &p.strength_level, &p.durability_level, &p.flashlight_level};
}

} // namespace

std::string SecondsText(float seconds) {
    return std::to_string(static_cast<long long>(std::lround(std::max(0.0f, seconds)))) + "s";
}

void PotionSpawner::Update() {
    const bool tutorialDone = TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep;
    if (tutorialDone && !superMode && !Blocked()) {
        timeTillPotion -= time().deltaTime;
        SpawnPotion();
    }
    // The frame that takes the timer to 0 or below still returns true, so the mode ends on a later
    // frame, once no menu is open.
    const bool counted = RunCountdown();
    if (!counted && superModeTimer <= 0 && superMode && !(menuDetector->MenuActive())) EndSuperMode();
    pf::SetShown(potionIndicator_distance, tutorialDone && !AllLevelsAtMaximum());
    // Comes after EndSuperMode, so that the look just switched off is not shown again.
    if (superMode) ShowLook();
    if (timeTillPotion < spiralLead) pf::SetShown(potionIndicator_Distance_spiral, true);
}

bool PotionSpawner::Blocked() const {
    return menuDetector->MenuActive() || pf::Shown(menuDetector->panel_dailyStreaks) ||
           pf::Shown(menuDetector->panel_treasureStarted) || pf::Shown(menuDetector->panel_treasureFound);
}

// Stricter than Blocked(): the listed panels stop the super mode's countdown but not the potion
// timer.
bool PotionSpawner::CountdownPaused() const {
    if (Blocked()) return true;
    for (const auto& panel : countdownPausingPanels)
        if (pf::Shown(panel)) return true;
    return false;
}

bool PotionSpawner::RunCountdown() {
    if (superModeTimer <= 0 || !superMode || CountdownPaused()) return false;
    superModeTimer -= time().deltaTime;
    superModeCountdownText->SetText(SecondsText(superModeTimer));
    return true;
}

// Runs on each frame of super mode, so the look gives way to the level-up panel and returns when
// that closes.
void PotionSpawner::ShowLook() {
    const bool levelUp = pf::Shown(menuDetector->panel_LevelUp);
    pf::SetShown(superModeLook, !levelUp);
    pf::SetShown(pickMover->dynamicHealthBar_fillArea, false);
    pf::SetShown(pickMover->dynamicHealthBar_heart, false);
}

bool PotionSpawner::AllLevelsAtMaximum() const {
    // The exact comparison holds during super mode because StartSuperMode copies maxLevel itself
    // into each level.
    for (const float* level : Levels(*pickaxeProperties))
        if (*level != pickaxeProperties->maxLevel) return false;
    return true;
}

void PotionSpawner::SpawnPotion() {
    // At full levels the timer keeps falling below 0, so a potion comes as soon as one level is
    // under the maximum.
    if (timeTillPotion >= 0 || AllLevelsAtMaximum()) return;
    // Reset before the checks below: a missing template or camera costs a whole interval, 20 * 60
    // = 1200 seconds by default, rather than a retry on each frame.
    timeTillPotion = potionResetTime * secondsPerMinute;
    if (superPotions.empty() || !gemSpawner || !gemSpawner->mainCam) return;
    const auto pick = static_cast<std::size_t>(random().Range(0, static_cast<int>(superPotions.size())));
    // Sharing DecideGemYPos with the gems keeps a potion apart in height from the pickup placed
    // before it.
    pf::Vec3 at = gemSpawner->mainCam->ViewportToWorld({rightEdge, gemSpawner->DecideGemYPos()});
    at.z = 0;
    gemSpawner->PlaceRecorded(superPotions[pick], at);
}

void PotionSpawner::StartSuperMode() {
    // A second start would save the raised levels over the real ones, and EndSuperMode would then
    // leave them at the maximum.
    if (superMode) return;
    pf::SetShown(potionIndicator_Distance_spiral, false);
    ShowSuperLook(true);
    superMode = true;
    superModeTimer = superModeLength;
    auto levels = Levels(*pickaxeProperties);
    const std::array<float*, 5> kept = {&temp_luckLevel, &temp_speedLevel, &temp_strengthLevel,
                                        &temp_durabilityLevel, &temp_flashlightLevel};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        *kept[i] = *levels[i];
        *levels[i] = pickaxeProperties->maxLevel;
    }
}

void PotionSpawner::ContinueSuperMode() { ShowSuperLook(true); }

void PotionSpawner::EndSuperMode() {
    auto levels = Levels(*pickaxeProperties);
    const std::array<float, 5> kept = {temp_luckLevel, temp_speedLevel, temp_strengthLevel,
                                       temp_durabilityLevel, temp_flashlightLevel};
    for (std::size_t i = 0; i < levels.size(); ++i)
        *levels[i] = kept[i];
    ShowSuperLook(false);
    superMode = false;
}

void PotionSpawner::ShowSuperLook(bool on) {
    pf::SetShown(superModeLook, on);
    pf::SetShown(superParticles, on);
    for (const auto& indicator : superModeUIIndicators)
        pf::SetShown(indicator, on);
}

} // namespace delvari
