#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Label;
}

namespace delvari {

class GemSpawner;
class MenuScreenActivationDetector;
class PickaxeMover;
class PickaxePropertiesHandler;

/// Seconds as the countdowns show them: whole, never below 0, followed by "s".
std::string SecondsText(float seconds);

/// Places a super potion ahead of the camera every so often, and runs the super mode a collected one
/// starts: for a while every property of the pickaxe stands at its maximum.
class PotionSpawner : public pf::Component {
public:
    PF_NEEDS(menuDetector, gemSpawner, pickaxeProperties, pickMover, potionIndicator_distance,
             potionIndicator_Distance_spiral, superModeLook, superParticles, superModeCountdownText,
             superModeUIIndicators, countdownPausingPanels)
    pf::Ref<MenuScreenActivationDetector> menuDetector;
    pf::Ref<GemSpawner> gemSpawner;
    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<PickaxeMover> pickMover;
    pf::Ref<pf::Object> potionIndicator_distance, potionIndicator_Distance_spiral;
    pf::Ref<pf::Object> superModeLook, superParticles;
    pf::Ref<pf::Label> superModeCountdownText;
    std::vector<pf::Ref<pf::Object>> superModeUIIndicators;
    std::vector<std::string> superPotions; ///< Templates of the potion pickup.
    /// Tutorial panels during which the countdown stands still.
    std::vector<pf::Ref<pf::Object>> countdownPausingPanels;

    float timeTillPotion = 10;  ///< Seconds until the next potion.
    float potionResetTime = 20; ///< Minutes between potions.
    bool superMode = false;
    float superModeLength = 50;
    float superModeTimer = 0; ///< Seconds of super mode left.
    float temp_luckLevel = 0, temp_speedLevel = 0, temp_strengthLevel = 0, temp_durabilityLevel = 0,
          temp_flashlightLevel = 0;

    void SpawnPotion();
    /// Called when a potion is collected; a second one during super mode does not extend it.
    void StartSuperMode();
    /// Switches the look of a saved super mode on again; its levels and time come from the save.
    void ContinueSuperMode();
    bool AllLevelsAtMaximum() const;

    void Update() override;

private:
    bool Blocked() const;
    bool CountdownPaused() const;
    bool RunCountdown();
    void EndSuperMode();
    void ShowSuperLook(bool on);
    void ShowLook();
};

} // namespace delvari
