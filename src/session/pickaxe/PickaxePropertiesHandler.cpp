#include "session/pickaxe/PickaxePropertiesHandler.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "session/ground/BrkImpactSpawner.h"

#include <fmt/format.h>

namespace delvari {
namespace {

void Show(const pf::Ref<pf::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const pf::Ref<pf::Object>& object) { return object && object->activeInHierarchy(); }

} // namespace

void PickaxePropertiesHandler::Update() {
    if (Shown(upgradesScreen)) ShowUpgradesScreenHealth();
    TakeHits();
    Show(repairNeeded_dynamicBar, health == 0);
}

void PickaxePropertiesHandler::ShowUpgradesScreenHealth() {
    Show(normalHealthBar, false);
    Show(infiniteHealthIndicator, true);
    if (pf::RoundHalfEven(health) == pf::RoundHalfEven(fullHealth)) {
        Show(healingButton, false);
        return;
    }
    // There is no heal: the button shows, disabled, asking for what it cannot take.
    Show(healingButton, true);
    if (upgradeButton_heal) upgradeButton_heal->interactable = false;
    Show(healButton_heart, false);
    if (healPercentageText) healPercentageText->object().SetActive(false);
    Show(needMoreCoinsText, true);
}

void PickaxePropertiesHandler::TakeHits() {
    if (!impactSpawner || impactSpawner->hitsCount <= 0) return;
    if (health == 0) Show(repairNotification, true);
    impactSpawner->hitsCount = 0;
}

void PickaxePropertiesHandler::UpdateOnDemandUIElements() {
    const auto shownHealth = pf::RoundHalfEven(health);
    if (healthText) healthText->SetText(fmt::format("{}/100", shownHealth));
    if (healthBar_slider) healthBar_slider->SetValue(static_cast<float>(shownHealth));
    const std::pair<float, pf::Ref<pf::Label>*> levels[] = {{luck_level, &luckLevelText},
                                                            {speed_level, &speedLevelText},
                                                            {strength_level, &strengthLevelText},
                                                            {durability_level, &durabilityLevelText},
                                                            {flashlight_level, &flashlightLevelText}};
    for (auto [level, text] : levels)
        if (level < maxLevel && *text) (*text)->SetText(fmt::format("Level {}", level));
}

} // namespace delvari
