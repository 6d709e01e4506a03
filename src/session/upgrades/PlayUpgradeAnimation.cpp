/*
 * Times the hammer's strike and keeps the marks that tell the properties handler which kind of
 * upgrade is under way. Button listeners set a mark, MoveAnimatorAndPlayAnimation places the
 * hammer and plays its clip, and WaitForAnimation runs the routine that refreshes the texts and
 * then clears the marks. Clip and routine run side by side and are tied only by the clip length
 * read in Start.
 */
#include "session/upgrades/PlayUpgradeAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"

namespace delvari {
namespace {

// At zero alpha the image is invisible while its object stays active.
constexpr pf::Color putAway{1, 1, 1, 0};

void Hide(const pf::Ref<pf::Image>& image) { image->color = putAway; }

} // namespace

void PlayUpgradeAnimation::Start() {
    // Strike waits this long less refreshLead, so it has to be known before the first strike.
    animationDuration = animator->clip(hammerClip)->Length();
    ListenForMarks();
}

/// Each property's button marks its own kind; a property clears the heal mark, the heal sets it.
void PlayUpgradeAnimation::ListenForMarks() {
    using Mark = bool PickaxePropertiesHandler::*;
    const std::pair<pf::Ref<pf::Button>*, Mark> marks[] = {
        {&upgradeLuck_button, &PickaxePropertiesHandler::upgradingLuck},
        {&upgradeStrength_button, &PickaxePropertiesHandler::upgradingStrength},
        {&upgradeSpeed_button, &PickaxePropertiesHandler::upgradingSpeed},
        {&upgradeDurability_button, &PickaxePropertiesHandler::upgradingDurability},
        {&upgradeFlashlight_button, &PickaxePropertiesHandler::upgradingFlashlight}};
    // A button that is not set is skipped and gets no listener.
    for (auto [button, mark] : marks)
        if (*button)
            (*button)->onClick.Add([self = pf::Ref<PlayUpgradeAnimation>(this), mark = mark] {
                self->pickaxeProperties->upgradingHealth = false;
                (*self->pickaxeProperties).*mark = true;
            });
    if (heal_button)
        heal_button->onClick.Add([self = pf::Ref<PlayUpgradeAnimation>(this)] {
            self->pickaxeProperties->upgradingHealth = true;
        });
}

void PlayUpgradeAnimation::UIReopened() {
    upgradeAnimationIsPlaying = false;
    animator->Stop(); // else the clip would bring the hammer back over a fresh screen
    Hide(hammerImage);
    Hide(hammerHitImage);
    pickaxeProperties->UpdateOnDemandUIElements();
}

void PlayUpgradeAnimation::WaitForAnimation() { StartRoutine(Strike()); }

pf::Routine PlayUpgradeAnimation::Strike() {
    upgradeAnimationIsPlaying = true;
    co_await pf::Seconds(animationDuration - refreshLead);
    // With a clip of 1 second this comes at 0.8 seconds, before ClearMarks, which waits for the
    // full second.
    pickaxeProperties->UpdateOnDemandUIElements();
    co_await pf::Seconds(refreshLead);
    upgradeAnimationIsPlaying = false;
    ClearMarks();
}

void PlayUpgradeAnimation::ClearMarks() {
    auto& p = *pickaxeProperties;
    p.upgradingLuck = p.upgradingStrength = p.upgradingSpeed = false;
    p.upgradingDurability = p.upgradingFlashlight = p.upgradingHealth = false;
}

void PlayUpgradeAnimation::MoveAnimatorAndPlayAnimation(pf::Vec3 newPosition) {
    // A heal mark set before this call is dropped. Only the clip starts here; the routine needs
    // its own call to WaitForAnimation.
    pickaxeProperties->upgradingHealth = false;
    object().localPosition = newPosition;
    animator->Play(hammerClip);
}

} // namespace delvari
