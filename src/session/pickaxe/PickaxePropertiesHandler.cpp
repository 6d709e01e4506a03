/*
 * Keeps the pickaxe's health displays current and empties the hit counter. Each frame Update
 * refreshes the upgrades screen if it is visible, takes the hits and shows the repair bar at zero
 * health. It leaves the level texts, health text and slider alone, so code that changes those
 * values must call UpdateOnDemandUIElements to show them.
 */
#include "session/pickaxe/PickaxePropertiesHandler.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "session/ground/BrkImpactSpawner.h"

#include <fmt/format.h>

namespace delvari {
void PickaxePropertiesHandler::Update() {
    if (upgradesScreen->activeInHierarchy()) ShowUpgradesScreenHealth();
    TakeHits();
    repairNeeded_dynamicBar->SetActive(health == 0);
}

void PickaxePropertiesHandler::ShowUpgradesScreenHealth() {
    normalHealthBar->SetActive(false);
    infiniteHealthIndicator->SetActive(true);
    // Both sides are rounded to match the whole number on display: a health of 99.7 counts as 100
    // and hides the button.
    if (pf::RoundHalfEven(health) == pf::RoundHalfEven(fullHealth)) {
        pf::SetShown(healingButton, false);
        return;
    }
    // There is no heal: the button shows, disabled, asking for what it cannot take.
    pf::SetShown(healingButton, true);
    if (upgradeButton_heal) upgradeButton_heal->interactable = false;
    pf::SetShown(healButton_heart, false);
    if (healPercentageText) healPercentageText->object().SetActive(false);
    pf::SetShown(needMoreCoinsText, true);
}

void PickaxePropertiesHandler::TakeHits() {
    if (impactSpawner->hitsCount <= 0) return;
    if (health == 0) repairNotification->SetActive(true);
    // Without this reset the same hits would raise the repair notification again on the next
    // frame.
    impactSpawner->hitsCount = 0;
}

void PickaxePropertiesHandler::UpdateOnDemandUIElements() {
    const auto shownHealth = pf::RoundHalfEven(health);
    healthText->SetText(fmt::format("{}/100", shownHealth));
    healthBar_slider->SetValue(static_cast<float>(shownHealth));
    const std::pair<float, pf::Ref<pf::Label>*> levels[] = {{luck_level, &luckLevelText},
                                                            {speed_level, &speedLevelText},
                                                            {strength_level, &strengthLevelText},
                                                            {durability_level, &durabilityLevelText},
                                                            {flashlight_level, &flashlightLevelText}};
    // A level at maxLevel leaves its text untouched: with the default of 30, level 29 writes
    // "Level 29" and level 30 writes nothing.
    for (auto [level, text] : levels)
        if (level < maxLevel) (*text)->SetText(fmt::format("Level {}", level));
}

} // namespace delvari
