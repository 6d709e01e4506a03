#pragma once
#include "classic/UpgradeType.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Animator;
class AudioSource;
class Button;
} // namespace pf

namespace delvari::classic {

class GameManager;

/// One row of the upgrade shop: which upgrade, its buy button and where the hammer strikes it.
struct UpgradeEntry {
    UpgradeType type = UpgradeType::Luck;
    pf::Ref<pf::Button> button;
    pf::Ref<pf::Object> animationAnchor;
};

/// The upgrade shop's buy buttons: a press that can be paid strikes the row with the hammer, buys the
/// level at once and rings as the hammer lands.
class PickaxeUpgradeController : public pf::Component {
public:
    static constexpr const char* hammerClip = "UpgradeAnimationWithHammer";

    void DeclareNeeds(pf::Needs& needs) const override {
        needs("gameManager, hammerTransform, hammerAnimator, upgradeAudioSource", gameManager,
              hammerTransform, hammerAnimator, upgradeAudioSource);
        for (const UpgradeEntry& entry : upgrades)
            needs("upgrades[].button, upgrades[].animationAnchor", entry.button, entry.animationAnchor);
    }

    pf::Ref<GameManager> gameManager;
    pf::Ref<pf::Object> hammerTransform;
    pf::Ref<pf::Animator> hammerAnimator;
    std::vector<UpgradeEntry> upgrades;
    std::string upgradeSound = "pop";
    pf::Ref<pf::AudioSource> upgradeAudioSource;

    void HandlePress(const UpgradeEntry& entry);

    void Awake() override;

private:
    float hammerAnimDuration = 0;
    pf::Routine RingAfterStrike();
};

} // namespace delvari::classic
