#pragma once
#include "platform/core/Component.h"

namespace pf {
class Button;
class Label;
class Slider;
} // namespace pf

namespace delvari {

class BrkImpactSpawner;

/// The session pickaxe's health and its five property levels. Its health is infinite: mining hits are
/// taken every frame and cost nothing; only a blast, a potion and loading change it.
class PickaxePropertiesHandler : public pf::Component {
public:
    static constexpr float fullHealth = 100;

    PF_NEEDS(impactSpawner, upgradesScreen, luckLevelText, speedLevelText, strengthLevelText,
             durabilityLevelText, flashlightLevelText, healthText, healthBar_slider, repairNotification,
             repairNeeded_dynamicBar, normalHealthBar, infiniteHealthIndicator)
    pf::Ref<BrkImpactSpawner> impactSpawner;
    pf::Ref<pf::Object> upgradesScreen;

    float luck_level = 0;
    float speed_level = 0;
    float strength_level = 0;
    float durability_level = 0;
    float flashlight_level = 0;
    float maxLevel = 30;
    pf::Ref<pf::Label> luckLevelText, speedLevelText, strengthLevelText, durabilityLevelText,
        flashlightLevelText;

    // The heal's parts. There is no heal, and the scene builds none of them: all five stay empty.
    pf::Ref<pf::Button> upgradeButton_heal;
    pf::Ref<pf::Object> healButton_heart, needMoreCoinsText;
    float health = 0; ///< 0 to 100; the scene gives a fresh game its value.
    pf::Ref<pf::Label> healthText;
    pf::Ref<pf::Slider> healthBar_slider;
    pf::Ref<pf::Label> healPercentageText; ///< A heal's part: empty.
    pf::Ref<pf::Object> healingButton;     ///< A heal's part: empty.
    bool upgradingLuck = false, upgradingStrength = false, upgradingSpeed = false,
         upgradingDurability = false, upgradingFlashlight = false, upgradingHealth = false;
    pf::Ref<pf::Object> repairNotification, repairNeeded_dynamicBar, normalHealthBar, infiniteHealthIndicator;

    /// Refreshes the health text and bar and the five level texts.
    void UpdateOnDemandUIElements();
    void Update() override;

private:
    void ShowUpgradesScreenHealth();
    void TakeHits();
};

} // namespace delvari
