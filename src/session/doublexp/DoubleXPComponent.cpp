/*
 * Runs a timed bonus: FinishedWatchingAd_doubleXP sets the flag, and each Update gates the
 * buttons, shows or hides the bonus pictures and, while the flag is set, advances the clock.
 * RunClock clears both the flag and the elapsed time at the end, so the next run starts from zero.
 * A second, separate component writes a fixed anchored position to its own rect each frame.
 */
#include "session/doublexp/DoubleXPComponent.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/potions/PotionSpawner.h"
#include "session/tutorial/TutorialHandler.h"

#include <cmath>

namespace delvari {
namespace {

constexpr pf::Vec2 imagesWhenOff{0, -12.4f}, imagesWhenOn{0, 0};

} // namespace

void DoubleXPComponent::FinishedWatchingAd_doubleXP() {
    doubleXP_activated = true;
    // Switched off and on, so that its animation starts over.
    pf::SetShown(doubleXp_spiral, false);
    pf::SetShown(doubleXp_spiral, true);
}

// ShowBonus comes after GateButtons and sets the pictures' parent again, so the flag has the last
// word on it, even during the tutorial.
void DoubleXPComponent::Update() {
    GateButtons();
    ShowBonus(doubleXP_activated);
    if (!doubleXP_activated) {
        if (ShopShown())
            doubleXP_ShopUIText->SetText("DOUBLE XP\nfor the next " +
                                         std::to_string(std::lround(doubleXP_time_length)) + "sec.");
        return;
    }
    if (ShopShown()) doubleXP_ShopUIText->SetText("DOUBLE XP Active");
    RunClock();
}

void DoubleXPComponent::GateButtons() {
    const bool tutorialDone = TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep;
    pf::SetShown(comeBackLater, !tutorialDone);
    if (!tutorialDone) {
        pf::SetShown(images->parent(), false);
        doubleXpButton_store->interactable = false;
        return;
    }
    doubleXpButton_store->interactable = !doubleXP_activated;
    doubleXpButton_ingame->interactable = !doubleXP_activated;
}

void DoubleXPComponent::ShowBonus(bool on) {
    pf::SetShown(images->parent(), on);
    pf::SetShown(doubleXPIndicator_levelsBar, on);
    pf::SetShown(&timeText->object(), on);
    pf::SetShown(activatedImage_background, on);
    rectTransform_images->anchoredPosition = on ? imagesWhenOn : imagesWhenOff;
}

bool DoubleXPComponent::ShopShown() const { return pf::Shown(menuScreen->panel_Shop); }

bool DoubleXPComponent::ClockStands() const {
    return menuScreen->MenuActive() || pf::Shown(menuScreen->panel_dailyStreaks) ||
           pf::Shown(menuScreen->panel_treasureStarted) || pf::Shown(menuScreen->panel_treasureFound);
}

// With 44.9 seconds passed, a frame of 0.2 gives 45.1, which ends a bonus of 45 and drops the
// rest. ShowBonus has already run in this frame, so the pictures go at the next Update.
void DoubleXPComponent::RunClock() {
    if (!ClockStands()) doubleXP_time_passed += time().deltaTime;
    if (doubleXP_time_passed >= doubleXP_time_length) {
        doubleXP_activated = false;
        doubleXP_time_passed = 0;
    }
    timeText->SetText(SecondsText(doubleXP_time_length - doubleXP_time_passed));
}

void DoubleXP_Indicator_Distance::Start() { rect_ = object().Get<pf::RectTransform>(); }

void DoubleXP_Indicator_Distance::Update() { rect_->anchoredPosition = place; }

} // namespace delvari
