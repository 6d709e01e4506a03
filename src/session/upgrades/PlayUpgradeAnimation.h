#pragma once
#include "platform/core/Component.h"

#include <string_view>

namespace pf {
class Animator;
class AudioSource;
class Button;
class Image;
} // namespace pf

namespace delvari {

class PickaxePropertiesHandler;

/// The hammer of the upgrades screen: a tap on a property marks it in the properties handler, the hammer
/// strikes it, and the texts are refreshed just before the strike's clip ends. It changes no level.
class PlayUpgradeAnimation : public pf::Component {
public:
    PF_NEEDS(pickaxeProperties, hammerImage, hammerHitImage, animator, sound)
    static constexpr std::string_view hammerClip = "UpgradeAnimationWithHammer";
    /// How long before the clip's end the texts are refreshed, so they change under the hammer.
    static constexpr float refreshLead = 0.2f;

    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<pf::Button> upgradeLuck_button, upgradeSpeed_button, upgradeStrength_button,
        upgradeDurability_button, upgradeFlashlight_button, heal_button;
    pf::Ref<pf::Object> luck_AnimationAnchor, speed_AnimationAnchor, strength_AnimationAnchor,
        durability_AnimationAnchor, flashlight_AnimationAnchor, heal_AnimationAnchor;
    float animationDuration = 0; ///< The hammer clip's length, taken at start.
    bool upgradeAnimationIsPlaying = false;
    pf::Ref<pf::Image> hammerImage, hammerHitImage;
    pf::Ref<pf::Animator> animator; ///< Plays the blow.
    pf::Ref<pf::AudioSource> sound; ///< Sounds the strike.

    void Start() override;
    /// The screen was opened again: the hammer is put away and the texts are brought up to date.
    void UIReopened();
    /// The hammer's routine, started when its clip starts.
    void WaitForAnimation();
    /// Takes the hammer to a point on the screen (canvas units, in this object's parent) and strikes.
    void MoveAnimatorAndPlayAnimation(pf::Vec3 newPosition);

private:
    pf::Routine Strike();
    void ListenForMarks();
    void ClearMarks();
};

} // namespace delvari
