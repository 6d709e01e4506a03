/*
 * Takes the player from buying a TNT to placing it, and clears it away afterwards. PressedBuyTNT
 * turns placing mode on and locks the buy button; Update then looks for a tap, which goes through
 * PlaceAt to SpawnTNT, unless CancelSpawningTNT ends the mode first. active_TNT and placingTNT are
 * the shared state, and either one blocks a new purchase and the caves menu. RemoveTNTAndResetUI
 * closes the cycle, after a blast or an early removal, and unlocks the buy button.
 */
#include "session/tnt/TNTHandler.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "session/hud/GroundTap.h"
#include "session/hud/NotificationManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/settings/SettingsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

constexpr float refusalSeconds = 1;
constexpr float caveMessageSeconds = 4;

} // namespace

// Asks the world about the routine, so the handle needs no clearing when the countdown ends.
bool TNTHandler::countingDown() const { return world().RoutineRunning(countdown); }

void TNTHandler::Update() {
    // While the cancel button is held down, its press must not also count as a tap that sets the
    // TNT down.
    if (placingTNT && !cancelPointerDown) TakePlacingTap();
}

void TNTHandler::SetBuyUI(bool enabled) {
    buyTNTImage->SetEnabled(enabled);
    pf::SetShown(buyTNTText, enabled);
    pf::SetShown(buyTNTCoins, enabled);
    buyTNTButton->interactable = enabled;
}

void TNTHandler::PressedBuyTNT() {
    if (active_TNT || placingTNT) return;
    placingTNT = true;
    pf::SetShown(gridLines, true);
    pf::SetShown(placeTNTText, true);
    pf::SetShown(cancelPlacingButton, true);
    pickaxeComponent->HideMenuBar();
    // The buy button stays locked until CancelSpawningTNT or RemoveTNTAndResetUI unlocks it;
    // SpawnTNT leaves it locked.
    SetBuyUI(false);
    pf::SetShown(ShopScreen, false);
}

void TNTHandler::TakePlacingTap() {
    if (auto at = TakeGroundTap(world(), isPressing)) PlaceAt(*at);
}

void TNTHandler::PlaceAt(pf::Vec3 at) {
    auto* physics = pf::Physics::Of(world());
    // Inverting the mask makes the overlap test look at every layer except those in ignoreLayer.
    // With the default of none, an object on any layer refuses the tap.
    const pf::LayerMask everythingBut{~ignoreLayer.bits};
    if (physics && physics->OverlapPoint(stage(), pf::Vec2(at), everythingBut)) {
        log().Info("Hit an object in the ImpactLayer, ignoring the tap.");
        notifications->ShowNotification("Error", std::nullopt, std::nullopt, refusalSeconds);
        // Placing mode is still on here, so the player can tap another spot.
        return;
    }
    SpawnTNT(at.x, at.y, 0);
}

// The third argument goes unused: the TNT takes its z from the pickaxe and shares its parent.
void TNTHandler::SpawnTNT(float x, float y, float) {
    notifications->KillActiveNotification();
    pf::SetShown(levelBar, true);
    pf::SetShown(oxygenSlider, true);
    pf::SetShown(detonateButton, true);
    pf::SetShown(gridLines, false);
    pf::SetShown(cancelPlacingButton, false);
    pf::SetShown(placeTNTText, false);
    placingTNT = false;
    active_TNT = world().Instantiate(TNTPrefab, {x, y, pickaxe->position().z}, 0, pickaxe->parent());
    tntIsActive = static_cast<bool>(active_TNT);
    fuse_TNT = active_TNT ? active_TNT->Find("Fuse") : nullptr;
    // A missing fuse is only logged. Countdown checks fuse_TNT and then goes without sparks.
    if (!fuse_TNT) log().Error("The TNT has no child named \"Fuse\".");
}

void TNTHandler::CancelSpawningTNT() {
    pf::SetShown(gridLines, false);
    pf::SetShown(placeTNTText, false);
    notifications->KillActiveNotification();
    settings->MiningHaptic();
    SetBuyUI(true);
    placingTNT = false;
}

// Can be called with no TNT placed. During a countdown it doesn't stop the routine, which finds
// its own reference empty after the last wait and leaves without a blast.
void TNTHandler::RemoveTNTAndResetUI() {
    if (active_TNT) world().Destroy(active_TNT.get());
    active_TNT = nullptr;
    fuse_TNT = nullptr;
    SetBuyUI(true);
    tntIsActive = false;
    pf::SetShown(countDownIndicator, false);
    // With no TNT there is nothing to detonate.
    pf::SetShown(detonateButton, false);
}

void TNTHandler::CaveMenuButtonPressed() {
    const bool collectingCoins =
        world().FindWithTag("tweenedCoin") && gemDetector->finishedAnimatingTweenedPocketCoins;
    // The first reason that holds is the one shown: with a TNT placed during the tutorial, the
    // message names the TNT.
    const char* refusal = active_TNT ? "Active TNT detected."
                          : TutorialHandler::tut_currentStep < TutorialHandler::finishedStep
                              ? "Play more to unlock."
                          : placingTNT      ? "Placing TNT."
                          : collectingCoins ? "Collecting coins."
                                            : nullptr;
    if (refusal) {
        notifications->ShowNotification("Text", std::string("Cannot change caves:\n") + refusal, std::nullopt,
                                        caveMessageSeconds);
        return;
    }
    pf::SetShown(cavesPanel, true);
    pf::SetShown(levelBar, false);
    pf::SetShown(oxygenSlider, false);
    notifications->KillActiveNotification();
    pf::SetShown(caveNotificationOnMenuPanel, false);
}

} // namespace delvari
