/*
 * Flips the pickaxe's mining mode and makes the trail and the rotating object match it, at Start
 * as well as on each toggle.
 */
#include "session/pickaxe/RotButtonManager.h"

#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

void RotButtonManager::ToggleMiningMode() {
    if (TutorialHandler::tut_currentStep < firstStep) return;
    pickaxe->miningMode = !pickaxe->miningMode;
    if (!pickaxe->miningMode) pickaxe->r->SetAngularVelocity(0);
    ShowMode();
}

void RotButtonManager::ShowMode() {
    const bool on = pickaxe->miningMode;
    // Cleared before it is enabled, so that no points from an earlier use are drawn.
    if (on) pickaxeTrail->Clear();
    pickaxeTrail->SetEnabled(on);
    rotatingObject->SetActive(on);
}

} // namespace delvari
