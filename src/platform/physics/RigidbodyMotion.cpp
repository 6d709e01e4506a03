/*
 * Settings and motion of a body. Most setters keep the value in settings_ and pass it to the
 * solver body if there is one, while forces act on a live solver body only and are lost without
 * one. MovePosition and MoveRotation just leave targets in move_, which BeforeStep turns into
 * velocities and AfterStep clears.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {
using detail::FromSolver;
using detail::ToSolver;

// ---------------------------------------------------------------- settings

void Rigidbody::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (solver()) solver()->SetGravityScale(scale);
}

void Rigidbody::SetLinearDamping(float damping) {
    settings_.linearDamping = damping;
    if (solver()) solver()->SetLinearDamping(damping);
}

void Rigidbody::SetAngularDamping(float damping) {
    settings_.angularDamping = damping;
    if (solver()) solver()->SetAngularDamping(damping);
}

void Rigidbody::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    UpdateSimulated();
}

void Rigidbody::SetSleepingAllowed(bool allowed) {
    settings_.sleepingAllowed = allowed;
    if (solver()) solver()->SetSleepingAllowed(allowed);
}

// Also false when there is no solver body.
bool Rigidbody::IsSleeping() const { return solver() && !solver()->IsAwake(); }

int Rigidbody::ContactCount() const {
    int count = 0;
    if (solver())
        for (const b2ContactEdge* edge = solver()->GetContactList(); edge; edge = edge->next)
            ++count;
    return count;
}

void Rigidbody::WakeUp() {
    if (solver()) solver()->SetAwake(true);
}

// The joint is rebuilt at the body's present position, so a newly frozen axis holds where the body
// is now. A change of fixed rotation makes the solver recompute mass from the shapes, so ApplyMass
// has to follow it.
void Rigidbody::SetConstraints(Constraints constraints) {
    settings_.constraints = constraints;
    if (!solver()) return;
    solver()->SetFixedRotation(constraints.freezeRotation);
    HoldFrozenAxes();
    ApplyMass();
}

// ---------------------------------------------------------------- motion

Vec2 Rigidbody::velocity() const {
    return solver() ? FromSolver(solver()->GetLinearVelocity()) : settings_.velocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    settings_.velocity = velocity;
    if (solver()) solver()->SetLinearVelocity(ToSolver{velocity});
}

float Rigidbody::angularVelocity() const {
    return solver() ? solver()->GetAngularVelocity() * Rad2Deg : settings_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    settings_.angularVelocity = degreesPerSecond;
    if (solver()) solver()->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

// The closing true wakes a sleeping body, which would otherwise ignore the push. On a mass of 2, a
// force of 10 over a step of 0.02 adds 0.1 to the speed, and an impulse of 10 adds 5.
void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
    if (!solver()) return;
    if (mode == ForceMode::Force)
        solver()->ApplyForceToCenter(ToSolver{force}, true);
    else
        solver()->ApplyLinearImpulseToCenter(ToSolver{force}, true);
}

// Away from the centre of mass the push turns the body too: (0, 10) applied 2 to the right of it
// gives a torque of 20.
void Rigidbody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!solver()) return;
    if (mode == ForceMode::Force)
        solver()->ApplyForce(ToSolver{force}, ToSolver{worldPoint}, true);
    else
        solver()->ApplyLinearImpulse(ToSolver{force}, ToSolver{worldPoint}, true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (!solver()) return;
    if (mode == ForceMode::Force)
        solver()->ApplyTorque(torque, true);
    else
        solver()->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody::position() const {
    return solver() ? FromSolver(solver()->GetPosition()) : detail::PoseOf(object()).position;
}

float Rigidbody::rotation() const { return solver() ? solver()->GetAngle() * Rad2Deg : object().rotation(); }

// A later call before the step replaces the target. BeforeStep divides the way left by the step:
// from x 1 to 1.5 in 0.02 is a velocity of 25.
void Rigidbody::MovePosition(Vec2 world) { move_.position = world; }

void Rigidbody::MoveRotation(float worldDegrees) { move_.rotation = worldDegrees; }

// The object is placed first because Follow reads the pose from it. Follow also records that pose
// as synced, so the next step does not take this for another move. The object keeps its z.
void Rigidbody::Teleport(Vec2 world, float worldDegrees) {
    object().SetPosition({world.x, world.y, object().position().z});
    object().SetRotation(worldDegrees);
    object().Teleported();
    if (solver()) body_->world->Follow(*body_);
}

} // namespace pf
