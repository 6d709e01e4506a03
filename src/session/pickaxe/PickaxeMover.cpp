/*
 * Runs the per-frame side of the pickaxe: menu stops, steering input, the menu bar and the measure
 * of turning. Update first rescues a pickaxe that is out of bounds, then halts it if a menu is
 * open, and only then reads the pointer. Steering sets moveToTarget, without which Speed gives the
 * physics step nothing to move by, and restarts the countdown that keeps the bar hidden.
 */
#include "session/pickaxe/PickaxeMover.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "session/camera/CameraMover.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/tnt/TNTHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {
namespace {

constexpr int menuBarTutorialStep = 4; ///< The bar comes back only after this tutorial step.

} // namespace

void PickaxeMover::Awake() {
    // The loading process lets the body go once it has placed the pickaxe.
    r->SetSimulated(false);
    defaultPos = object().localPosition;
    defaultRot = object().localRotation;
}

void PickaxeMover::Start() {
    // The body takes its centre of mass in local space, so the marker's world position is
    // converted first.
    const pf::Vec3 marker = object().InverseTransformPoint(centerOfMass->position());
    r->SetCenterOfMass({marker.x, marker.y});
}

bool PickaxeMover::MenuActive() const { return menuDetector->MenuActive(); }

void PickaxeMover::Update() {
    if (!MenuActive()) RescueOutOfBounds();
    if (MenuActive()) {
        moveToTarget = false;
        StopPickaxe();
    }
    TakeSteering();
    ShowOrHideMenuBar(time().deltaTime);
    TrackRotation();
}

void PickaxeMover::RescueOutOfBounds() {
    if (!camMover->BehindBarrier(object())) return;
    log().Warning("Code 1: Outside of bounds. Teleporting to home base");
    camMover->SendPickaxeHome();
}

// Runs on every frame a menu is open, so the colliders and constraints are touched only if they
// still need changing. Move lifts the rotation freeze once movement is allowed again.
void PickaxeMover::StopPickaxe() {
    r->SetAngularVelocity(0);
    if (ImpactCollidersEnabled()) SetImpactColliders(false);
    if (!r->constraints().freezeRotation) r->SetConstraints({.freezeRotation = true});
}

void PickaxeMover::SetImpactColliders(bool enabled) {
    impactCol_L->SetEnabled(enabled);
    impactCol_R->SetEnabled(enabled);
    impactCol_L2->SetActive(enabled);
    impactCol_R2->SetActive(enabled);
}

bool PickaxeMover::ImpactCollidersEnabled() const { return impactCol_L->enabled() || impactCol_R->enabled(); }

void PickaxeMover::TakeSteering() {
    if (MenuActive() || camMover->hyperTravel || TutorialHandler::tut_blockMoving) return;
    auto* input = pf::Input::Of(world());
    if (input && input->PointerHeld() && !touchingUIButton) {
        // Renewed on each frame of steering, so the bar stays away until about half a second after
        // the finger lifts.
        HideMenuBar();
        moveToTarget = true;
        flashlightObject->SetRotation(0);
    }
}

void PickaxeMover::ShowOrHideMenuBar(float dt) {
    if (currentTime > 0) {
        currentTime -= dt;
        const bool streakOpen = menuDetector->panel_dailyStreaks->activeInHierarchy();
        if (UIPanel->activeInHierarchy() && !streakOpen) {
            UIPanel->SetActive(false);
            pf::SetShown(dynamicHealthBar_heart, false);
            pf::SetShown(dynamicHealthBar_fillArea, false);
        }
    } else if (MenuBarMayShow()) {
        UIPanel->SetActive(true);
    }
}

bool PickaxeMover::PlacingSomething() const { return TNTComponent->placingTNT || homeBaseHandler->placingHB; }

// These conditions only hold back switching the bar on; they do not take down a bar that is
// already showing.
bool PickaxeMover::MenuBarMayShow() const {
    const bool huntStarting = treasureHunt->treasureHuntActivatedScreen->activeInHierarchy();
    return !PlacingSomething() && !levelUpPanel->activeInHierarchy() && !huntStarting &&
           !blockUIMenuPanel_8Ball && !blockUIMenuPanel_SOSO2 &&
           TutorialHandler::tut_currentStep > menuBarTutorialStep;
}

void PickaxeMover::TrackRotation() {
    const float angle = r->rotation();
    deltaRotation = angle - previousRotation;
    // Takes the short way round when the angle wraps: from 350 to 10 the raw difference is -340,
    // and adding 360 gives a turn of 20.
    if (deltaRotation > 180) deltaRotation -= 360;
    if (deltaRotation < -180) deltaRotation += 360;
    // Summing absolute turns means that rocking back and forth counts as much as spinning one way.
    impactSpawner->cumulativeRotation += std::abs(deltaRotation);
    previousRotation = angle;
}

} // namespace delvari
