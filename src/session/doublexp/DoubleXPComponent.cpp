#include "session/doublexp/DoubleXPComponent.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/TutorialGate.h"
#include "session/potions/PotionSpawner.h"

#include <cmath>

namespace delvari {
namespace {

constexpr pf::Vec2 imagesWhenOff{0, -12.4f}, imagesWhenOn{0, 0};

bool Shown(const pf::Ref<pf::Object>& o) { return o && o->activeInHierarchy(); }
void Show(pf::Object* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

void DoubleXPComponent::FinishedWatchingAd_doubleXP() {
    doubleXP_activated = true;
    // Switched off and on, so that its animation starts over.
    Show(doubleXp_spiral.get(), false);
    Show(doubleXp_spiral.get(), true);
}

void DoubleXPComponent::Update() {
    GateButtons();
    ShowBonus(doubleXP_activated);
    if (!doubleXP_activated) {
        if (doubleXP_ShopUIText && ShopShown())
            doubleXP_ShopUIText->SetText("DOUBLE XP\nfor the next " +
                                         std::to_string(std::lround(doubleXP_time_length)) + "sec.");
        return;
    }
    if (doubleXP_ShopUIText && ShopShown()) doubleXP_ShopUIText->SetText("DOUBLE XP Active");
    RunClock();
}

void DoubleXPComponent::GateButtons() {
    const bool tutorialDone = TutorialGate::tut_currentStep >= TutorialGate::finishedStep;
    Show(comeBackLater.get(), !tutorialDone);
    if (!tutorialDone) {
        if (images) Show(images->parent(), false);
        doubleXpButton_store->interactable = false;
        return;
    }
    doubleXpButton_store->interactable = !doubleXP_activated;
    doubleXpButton_ingame->interactable = !doubleXP_activated;
}

void DoubleXPComponent::ShowBonus(bool on) {
    if (images) Show(images->parent(), on);
    Show(doubleXPIndicator_levelsBar.get(), on);
    if (timeText) Show(&timeText->object(), on);
    Show(activatedImage_background.get(), on);
    rectTransform_images->anchoredPosition = on ? imagesWhenOn : imagesWhenOff;
}

bool DoubleXPComponent::ShopShown() const { return menuScreen && Shown(menuScreen->panel_Shop); }

bool DoubleXPComponent::ClockStands() const {
    if (!menuScreen) return false;
    return menuScreen->MenuActive() || Shown(menuScreen->panel_dailyStreaks) ||
           Shown(menuScreen->panel_treasureStarted) || Shown(menuScreen->panel_treasureFound);
}

void DoubleXPComponent::RunClock() {
    if (!ClockStands()) doubleXP_time_passed += time().deltaTime;
    if (doubleXP_time_passed >= doubleXP_time_length) {
        doubleXP_activated = false;
        doubleXP_time_passed = 0;
    }
    timeText->SetText(SecondsText(doubleXP_time_length - doubleXP_time_passed));
}

void DoubleXP_Indicator_Distance::Start() { rect_ = object().Get<pf::RectTransform>(); }

void DoubleXP_Indicator_Distance::Update() {
    if (rect_) rect_->anchoredPosition = place;
}

} // namespace delvari
