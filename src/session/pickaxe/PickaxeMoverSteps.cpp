#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Joystick.h"
#include "session/camera/CameraMover.h"
#include "session/pickaxe/PickaxeGround.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/tnt/TNTHandler.h"
#include "session/tutorial/TutorialHandler.h"

// The physics steps of the pickaxe: ground overlap, movement and torque.
namespace delvari {
namespace {

constexpr float brokenSpeed = 2.8f;     ///< Units a second at zero health.
constexpr float baseSpeed = 3;          ///< Units a second at speed level 0...
constexpr float speedPerLevels = 2;     ///< ...plus this much at the highest level.
constexpr float miningModeSpeed = 0.3f; ///< Through ground in mining mode.
constexpr float brokenGain = 0.5f;
constexpr float baseGain = 0.66f;
constexpr float gainPerLevels = 0.95f;
constexpr float maxGain = 20;
// A longer step would let the pickaxe tunnel into rock between two steps.
constexpr float maxStepDisplacement = 0.15f;

} // namespace

float PickaxeMover::TorqueToward(float current, float target, float gain) {
    return pf::WrapDegrees(target - current) * pf::Deg2Rad * gain;
}

void PickaxeMover::FixedUpdate() {
    auto* input = pf::Input::Of(world());
    const bool held = input && input->PointerHeld();
    isBlockedByCollision =
        held && PickaxeInGround(stage(), circleCollider.get(), circleCollider_small.get(), groundLayer);
    if (MovementAllowed()) Move();
    Turn();
}

bool PickaxeMover::MovementAllowed() const {
    return !MenuActive() && !camMover->hyperTravel && !PlacingSomething() &&
           !TNTComponent->detonatePointerDown;
}

float PickaxeMover::Speed() const {
    // A tutorial block holds the pickaxe still even while the finger steers; it may still turn.
    if (TutorialHandler::tut_blockMoving) return 0;
    if (!moveToTarget || !joystick->object().activeInHierarchy()) return 0;
    if (miningMode && isBlockedByCollision) return miningModeSpeed;
    if (pickaxeProperties->health <= 0) return brokenSpeed;
    return baseSpeed + speedPerLevels * pickaxeProperties->speed_level / pickaxeProperties->maxLevel;
}

void PickaxeMover::Move() {
    if (r->constraints() != pf::Constraints{}) r->SetConstraints({});
    movingSpeed_ = Speed();
    pf::Vec2 step = joystick->Axes() * movingSpeed_ * time().fixedDeltaTime;
    if (glm::length(step) > maxStepDisplacement) step *= maxStepDisplacement / glm::length(step);
    // Pushes from loose pieces do not linger: the pickaxe goes only where it is steered.
    r->SetVelocity({0, 0});
    if (step != pf::Vec2(0)) r->MovePosition(r->position() + step);
}

void PickaxeMover::Turn() {
    const PickaxePropertiesHandler& p = *pickaxeProperties;
    const float gain =
        p.health <= 0 ? brokenGain : baseGain * (1 + gainPerLevels * p.speed_level / p.maxLevel);
    rotationSpeed_ = std::min(gain, maxGain);
    r->AddTorque(TorqueToward(r->rotation(), UI_rotationPickaxe->rotation(), rotationSpeed_));
}

} // namespace delvari
