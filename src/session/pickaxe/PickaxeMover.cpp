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
    r = object().Get<pf::Rigidbody>();
    // The loading process lets the body go once it has placed the pickaxe.
    if (r) r->SetSimulated(false);
    defaultPos = object().localPosition;
    defaultRot = object().localRotation;
}

void PickaxeMover::Start() {
    if (r && centerOfMass) {
        const pf::Vec3 marker = object().InverseTransformPoint(centerOfMass->position());
        r->SetCenterOfMass({marker.x, marker.y});
    }
    if (impactSpawner) {
        auto polygons = impactSpawner->object().GetAll<pf::PolygonCollider>();
        if (polygons.size() >= 2) {
            impactCol_R = polygons[0];
            impactCol_L = polygons[1];
        }
    }
    if (pickaxeSprite) {
        auto circles = pickaxeSprite->GetAll<pf::CircleCollider>();
        if (!circles.empty()) circleCollider = circles[0];
        if (circles.size() >= 2) circleCollider_small = circles[1];
    }
}

bool PickaxeMover::MenuActive() const { return menuDetector && menuDetector->MenuActive(); }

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
    if (!camMover || !camMover->BehindBarrier(object())) return;
    log().Warning("Code 1: Outside of bounds. Teleporting to home base");
    camMover->SendPickaxeHome();
}

void PickaxeMover::StopPickaxe() {
    if (!r) return;
    r->SetAngularVelocity(0);
    if (ImpactCollidersEnabled()) SetImpactColliders(false);
    if (!r->constraints().freezeRotation) r->SetConstraints({.freezeRotation = true});
}

void PickaxeMover::SetImpactColliders(bool enabled) {
    for (auto* collider : {impactCol_L.get(), impactCol_R.get()})
        if (collider) collider->SetEnabled(enabled);
    pf::SetShown(impactCol_L2, enabled);
    pf::SetShown(impactCol_R2, enabled);
}

bool PickaxeMover::ImpactCollidersEnabled() const {
    return (impactCol_L && impactCol_L->enabled()) || (impactCol_R && impactCol_R->enabled());
}

void PickaxeMover::TakeSteering() {
    if (MenuActive() || (camMover && camMover->hyperTravel) || TutorialHandler::tut_blockMoving) return;
    auto* input = pf::Input::Of(world());
    if (input && input->PointerHeld() && !touchingUIButton) {
        HideMenuBar();
        moveToTarget = true;
        if (flashlightObject) flashlightObject->SetRotation(0);
    }
}

void PickaxeMover::ShowOrHideMenuBar(float dt) {
    if (currentTime > 0) {
        currentTime -= dt;
        const bool streakOpen = menuDetector && pf::Shown(menuDetector->panel_dailyStreaks);
        if (pf::Shown(UIPanel) && !streakOpen) {
            pf::SetShown(UIPanel, false);
            pf::SetShown(dynamicHealthBar_heart, false);
            pf::SetShown(dynamicHealthBar_fillArea, false);
        }
    } else if (MenuBarMayShow()) {
        pf::SetShown(UIPanel, true);
    }
}

bool PickaxeMover::PlacingSomething() const {
    return (TNTComponent && TNTComponent->placingTNT) || (homeBaseHandler && homeBaseHandler->placingHB);
}

bool PickaxeMover::MenuBarMayShow() const {
    const bool huntStarting = treasureHunt && pf::Shown(treasureHunt->treasureHuntActivatedScreen);
    return !PlacingSomething() && !pf::Shown(levelUpPanel) && !huntStarting && !blockUIMenuPanel_8Ball &&
           !blockUIMenuPanel_SOSO2 && TutorialHandler::tut_currentStep > menuBarTutorialStep;
}

void PickaxeMover::TrackRotation() {
    if (!r) return;
    const float angle = r->rotation();
    deltaRotation = angle - previousRotation;
    if (deltaRotation > 180) deltaRotation -= 360;
    if (deltaRotation < -180) deltaRotation += 360;
    if (impactSpawner) impactSpawner->cumulativeRotation += std::abs(deltaRotation);
    previousRotation = angle;
}

} // namespace delvari
