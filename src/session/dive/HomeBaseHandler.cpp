/*
 * Moves the home base forward, either to a tap in placing mode or to the checkpoint the pickaxe
 * has reached. PressedReplaceHB opens placing mode, Update then passes taps on to PlaceAt, and
 * SpawnHB or CancelPlacingHB closes it. Both ways of moving meet in MoveHomeBase, which keeps the
 * camera and the ground in step with the base.
 */
#include "session/dive/HomeBaseHandler.h"

#include "caves/CaveHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "session/camera/CameraMover.h"
#include "session/dive/CheckForObjectsInRadius.h"
#include "session/dive/SessionHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/hud/GroundTap.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/NotificationManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/settings/SettingsHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

constexpr float sunraysOffset = 2.92f;
constexpr float refusalSeconds = 1;
constexpr float leftOfHomeSeconds = 3;

} // namespace

pf::Vec3 HomeBaseHandler::HomeBasePosition() const { return homeBase_byCave->position(); }

bool HomeBaseHandler::MenuActive() const { return menuScreen->MenuActive(); }

void HomeBaseHandler::Update() {
    pf::SetShown(checkpointDistanceIndicator,
                 TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep);
    FollowWithSunrays();
    // While the pointer is down on the cancel button, the same press must not also place the base
    // on the ground behind it.
    if (placingHB && !cancelPointerDown) TakePlacingTap();
    const bool reached = checkpoint->activeSelf() &&
                         checkpoint_colliderRadius->Get<CheckForObjectsInRadius>()->IsPickaxeInRadius();
    // An open menu only postpones this: if the pickaxe is still in the zone when the menu closes,
    // the checkpoint is reached then.
    if (reached && !MenuActive()) ReachCheckpoint();
}

void HomeBaseHandler::FollowWithSunrays() {
    // Only x follows the base. With the base at its fresh x of -1.419 the rays stand at 1.501.
    if (sunrays) sunrays->localPosition.x = HomeBasePosition().x + sunraysOffset;
}

void HomeBaseHandler::TakePlacingTap() {
    if (auto at = TakeGroundTap(world(), isPressing)) PlaceAt(*at);
}

// The first test that fails decides which notice appears. A refused tap leaves placing mode on, so
// the player can tap again. A tap at exactly the x of the barrier or of the base is not refused by
// those tests, as both comparisons are strict.
void HomeBaseHandler::PlaceAt(pf::Vec3 at) {
    auto* physics = pf::Physics::Of(world());
    // Inverting the mask makes the query hit what lies outside ignoreLayer; with the default of
    // None, a collider on any layer refuses the tap.
    const pf::LayerMask everythingBut{~ignoreLayer.bits};
    if (physics && physics->OverlapPoint(stage(), pf::Vec2(at), everythingBut)) {
        log().Info("Hit an object in a forbidden layer, ignoring the tap.");
        notifications->ShowNotification("Error", std::nullopt, std::nullopt, refusalSeconds);
    } else if (cameraMover->barrier && at.x < cameraMover->barrier->position().x) {
        log().Info("Hit outside of the barrier, ignoring the tap.");
        notifications->ShowNotification("Error", std::nullopt, std::nullopt, refusalSeconds);
    } else if (at.x < HomeBasePosition().x) {
        log().Info("Hit left of current home. Since thats not allowed, ignoring the tap.");
        notifications->ShowNotification("Text", "Placement left of current\nhome is not allowed.",
                                        std::nullopt, leftOfHomeSeconds);
    } else {
        SpawnHB({at.x, at.y, 0});
    }
}

void HomeBaseHandler::ReachCheckpoint() {
    const pf::Vec3 reached = checkpoint->position();
    // If the zone is disabled along with the checkpoint, its list is emptied, so the pickaxe's old
    // entry cannot trigger the checkpoint again at its new place.
    checkpoint->SetActive(false);
    MoveHomeBase(reached);
    checkpoint_audioSource->PlayOneShot(checkpointReached_audioclip);
    const int cave = caveHandler ? caveHandler->currentCave : 0;
    // The distance grows by one for each cave number: reached at x 100 in cave 2 with the default
    // spacing of 50, the next one stands at x 152, y 0.
    checkpoint->SetPosition({reached.x + spawnHBEveryXMeters + static_cast<float>(cave), 0, 0});
    checkpoint->SetActive(true);
    ++checkpointsReached;
    StatisticsHandler::Add(StatisticsHandler::stats_checkpoints_amountCheckpointsReached, 1);
    // Comes last, when the base, the next checkpoint and the counts already hold their new values.
    sessionHandler->AutosaveAtCheckpoint();
}

// The base keeps its own z, whatever z is passed in. The camera and the ground read the position
// back from the object, so they must come after SetPosition.
void HomeBaseHandler::MoveHomeBase(pf::Vec3 to) {
    homeBase_byCave->SetActive(false);
    homeBase_byCave->SetPosition({to.x, to.y, homeBase_byCave->position().z});
    homeBase_byCave->SetActive(true);
    cameraMover->homeBasePosition = HomeBasePosition();
    groundHandler->StampPocket(pf::Vec2(HomeBasePosition()));
}

void HomeBaseHandler::PressedReplaceHB() {
    if (placingHB) return;
    placingHB = true;
    // Placing starts without a press left over from an earlier round.
    isPressing = false;
    pf::SetShown(gridLines, true);
    pickaxeMover->HideMenuBar();
    pf::SetShown(placeBaseText, true);
    pf::SetShown(cancelPlacingButton, true);
    pf::SetShown(shopScreen, false);
}

// Does not check the position itself; for taps, PlaceAt has done so before calling.
void HomeBaseHandler::SpawnHB(pf::Vec3 spawnPosition) {
    notifications->KillActiveNotification();
    ShowBars();
    pf::SetShown(gridLines, false);
    pf::SetShown(cancelPlacingButton, false);
    pf::SetShown(placeBaseText, false);
    placingHB = false;
    MoveHomeBase(spawnPosition);
}

// Leaves the base where it is. Clearing placingHB also ends the pause that OxygenHandler keeps
// while the base is being placed.
void HomeBaseHandler::CancelPlacingHB() {
    pf::SetShown(gridLines, false);
    ShowBars();
    notifications->KillActiveNotification();
    settings->MiningHaptic();
    pf::SetShown(placeBaseText, false);
    placingHB = false;
}

void HomeBaseHandler::ShowBars() {
    pf::SetShown(levelBar, true);
    pf::SetShown(oxygenSlider, true);
}

} // namespace delvari
