/*
 * Connects each shop button to a handler that first asks the game manager whether the upgrade can
 * be bought, then strikes with the hammer and applies it. The sound and the shop's refresh follow
 * in a routine, timed from the clip length read in Awake: a one-second clip rings after 0.85
 * seconds.
 */
#include "classic/PickaxeUpgradeController.h"

#include "classic/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"

namespace delvari::classic {

namespace {
constexpr float ringBeforeEnd = 0.15f; ///< The sound leads the end of the strike, as the hammer lands.
}

void PickaxeUpgradeController::Awake() {
    if (const auto* clip = hammerAnimator->clip(hammerClip)) hammerAnimDuration = clip->Length();
    // Captures the index, not the entry's address, so the row is looked up afresh at each press.
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        upgrades[i].button->onClick.Add(
            [ref = pf::Ref<PickaxeUpgradeController>(this), i] { ref->HandlePress(ref->upgrades[i]); });
}

void PickaxeUpgradeController::HandlePress(const UpgradeEntry& entry) {
    if (!gameManager->CanUpgrade(entry.type)) return;
    hammerTransform->SetPosition(entry.animationAnchor->position());
    hammerAnimator->Play(hammerClip);
    gameManager->ApplyUpgrade(entry.type);
    StartRoutine(RingAfterStrike());
}

pf::Routine PickaxeUpgradeController::RingAfterStrike() {
    co_await pf::Seconds(hammerAnimDuration - ringBeforeEnd);
    upgradeAudioSource->PlayOneShot(upgradeSound);
    gameManager->RefreshUpgradeUI();
}

} // namespace delvari::classic
