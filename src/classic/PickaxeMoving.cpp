/*
 * Splits the work between two ticks: Update turns touch and game state into `moveToTarget` and
 * `miningMode`, and FixedUpdate reads those flags to move and spin the body. The impact colliders
 * are on only while it spins. `maxXReached` ties the parts together: it sets how far left the
 * pickaxe may go and where the boundary marker stands.
 */
#include "classic/PickaxeMoving.h"

#include "classic/GameManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/pickaxe/PickaxeGround.h"

#include <algorithm>
#include <cmath>

namespace delvari::classic {

namespace {

constexpr float baseSpeed = 2.8f, speedGain = 2.2f;
constexpr float blockedSpeed = 0.3f; ///< Through rock while mining.
constexpr float baseTorque = 2.7f, torqueGain = 1.5f;
constexpr float stuckCheckSeconds = 0.2f;
constexpr float counterSpin = 500; ///< Degrees a second that contacts may turn it against its spin.

float SpeedFraction(int level) {
    // Both are cast before dividing, as whole-number division would give 0 for every level below
    // the top.
    return std::clamp(static_cast<float>(level) / static_cast<float>(GameManager::maxLevel), 0.0f, 1.0f);
}

} // namespace

// Runs from 2.8 to 5, with 3.9 at half the top level. FixedUpdate works out this sum and the
// torque's itself, so a change here has to be made there too.
float PickaxeMoving::MoveSpeed(int speedLevel) { return baseSpeed + speedGain * SpeedFraction(speedLevel); }
float PickaxeMoving::SpinTorque(int speedLevel) {
    return baseTorque + torqueGain * SpeedFraction(speedLevel);
}

void PickaxeMoving::Awake() {
    defaultPos = object().localPosition;
    defaultRot = object().localRotation;
}

void PickaxeMoving::Start() {
    rotatePickaxe = true;
    maxXReached = object().position().x;
    const pf::Vec3 at = object().position();
    if (!boundaryPrefab.empty())
        boundaryMarker = world().Instantiate(boundaryPrefab, {maxXReached - allowedBackDistance, at.y, 0}, 0,
                                             object().parent());
}

bool PickaxeMoving::Touched() const {
    auto* input = pf::Input::Of(world());
    return input && input->PointerHeld();
}

// `maxXReached` must go back along with the body: left at 100, with 8 units allowed, it would have
// FixedUpdate hold the pickaxe at 92 or beyond. The rotation is kept.
void PickaxeMoving::ResetPickaxePos() {
    r->Teleport({startPosition.x, startPosition.y}, object().rotation());
    maxXReached = startPosition.x;
    if (boundaryMarker) {
        pf::Vec3 at = boundaryMarker->position();
        boundaryMarker->SetPosition({maxXReached - allowedBackDistance, at.y, at.z});
    }
}

void PickaxeMoving::SwitchImpact(bool on) {
    impactCol_L->SetEnabled(on);
    impactCol_R->SetEnabled(on);
    impactCol_L2->SetActive(on);
    impactCol_R2->SetActive(on);
}

void PickaxeMoving::StopPickaxe() {
    miningMode = false;
    r->SetAngularVelocity(0);
    // Testing one pair is enough, since SwitchImpact switches all four together; it saves
    // switching them off again on every idle frame.
    if (impactCol_L->enabled() || impactCol_R->enabled()) SwitchImpact(false);
    // Stays in force until FixedUpdate clears the constraints on the next steered step.
    r->SetConstraints({.freezeRotation = true});
}

void PickaxeMoving::Update() {
    // Set again each frame, so a value given from elsewhere does not last.
    rotationChangeThreshold = 10;
    if (!Touched() || !GameManager::ingame) {
        moveToTarget = false;
        StopPickaxe();
    } else {
        moveToTarget = true;
        miningMode = true;
    }
    flashlightObject->SetRotation(0);
    const float angle = object().rotation();
    deltaRotation = angle - previousRotation;
    // Takes the short way round past the full turn: from 350 to 10 degrees the difference is -340,
    // which becomes 20. Without this, one crossing would add 340 degrees to the impact spawner's
    // sum.
    if (deltaRotation > 180) deltaRotation -= 360;
    if (deltaRotation < -180) deltaRotation += 360;
    impactSpawner->cumulativeRotation += std::abs(deltaRotation);
    previousRotation = angle;
}

void PickaxeMoving::FixedUpdate() {
    // With rotation toggled off this stays false, so the pickaxe then moves at full speed through
    // rock as well.
    isBlockedByCollision =
        Touched() && rotatePickaxe &&
        PickaxeInGround(stage(), circleCollider.get(), circleCollider_small.get(), groundLayer);
    const float t = SpeedFraction(GameManager::speedLevel);
    const bool stick = joystick->object().activeInHierarchy();
    if (moveToTarget && stick) {
        r->SetConstraints({});
        movingSpeed = (miningMode && isBlockedByCollision) ? blockedSpeed : baseSpeed + speedGain * t;
        const float dt = time().fixedDeltaTime;
        pf::Vec2 to =
            r->position() + pf::Vec2(joystick->Horizontal(), joystick->Vertical()) * movingSpeed * dt;
        // Limits the target and not the body afterwards: with a farthest x of 20 and 8 units
        // allowed, it cannot be steered left of 12.
        to.x = std::max(to.x, maxXReached - allowedBackDistance);
        // Pushes from loose pieces do not linger: the pickaxe goes only where it is steered.
        r->SetVelocity({0, 0});
        r->MovePosition(to);
    }
    // Both axes must differ from 0, so a stick held exactly along one axis moves the pickaxe
    // without spinning it.
    const bool spin =
        miningMode && rotatePickaxe && stick && joystick->Horizontal() != 0 && joystick->Vertical() != 0;
    if (spin) {
        rotationSpeed = baseTorque + torqueGain * t;
        const float now = static_cast<float>(time().fixedTime);
        const float angle = r->rotation();
        // Compares angles 0.2 seconds apart, not step by step, since a single step may turn it
        // very little even when it is free. A turn of 10 degrees or less counts as stuck and
        // reverses the spin.
        if (now - lastCheckTime >= stuckCheckSeconds) {
            if (std::abs(angle - lastZRotation) <= rotationChangeThreshold)
                impactSpawner->rotatingDirection = -impactSpawner->rotatingDirection;
            lastCheckTime = now;
            lastZRotation = angle;
        }
        SwitchImpact(true);
        const int direction = impactSpawner->rotatingDirection;
        r->AddTorque(2 * rotationSpeed * static_cast<float>(direction));
        const float w = r->angularVelocity();
        // Speed with the direction's sign is cut to 0, so it does not build up from step to step,
        // and speed against it is capped. With direction 1, 120 becomes 0 and -700 becomes -500;
        // with direction -1 the signs swap.
        if (direction > 0)
            r->SetAngularVelocity(w > 0 ? 0 : std::max(w, -counterSpin));
        else
            r->SetAngularVelocity(w < 0 ? 0 : std::min(w, counterSpin));
    } else {
        SwitchImpact(false);
    }
    const float x = r->position().x;
    // Only a new farthest x moves the limit and its marker; going back leaves both where they are.
    if (x > maxXReached) {
        maxXReached = x;
        if (boundaryMarker) {
            const pf::Vec3 at = boundaryMarker->position();
            boundaryMarker->SetPosition({maxXReached - allowedBackDistance, at.y, at.z});
        }
    }
}

} // namespace delvari::classic
