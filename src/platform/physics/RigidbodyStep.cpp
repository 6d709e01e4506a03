#include "platform/physics/Rigidbody.h"

#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {
using detail::FromSolver;
using detail::ToSolver;
namespace {

detail::Pose SolverPose(const b2Body& body) {
    return {FromSolver(body.GetPosition()), body.GetAngle() * Rad2Deg};
}

} // namespace

// A dynamic body's frozen axes are a joint to a fixed anchor, so that the solver itself keeps them
// and what hits the body meets a wall along them. A kinematic body only moves as told: its frozen
// velocities are zeroed before each step.
void Rigidbody::HoldFrozenAxes() {
    ReleaseFrozenAxes();
    b2Body* b = solver();
    Constraints c = settings_.constraints;
    if (!b || b->GetType() != b2_dynamicBody || (!c.freezePositionX && !c.freezePositionY)) return;
    b2Body& anchor = body_->world->anchor();
    if (c.freezePositionX && c.freezePositionY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&anchor, b, b->GetPosition());
        freezeJoint_ = b->GetWorld()->CreateJoint(&pin);
    } else {
        b2WheelJointDef rail; // slides freely along its axis: no spring, no motor
        rail.Initialize(&anchor, b, b->GetPosition(), c.freezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        freezeJoint_ = b->GetWorld()->CreateJoint(&rail);
    }
}

void Rigidbody::ReleaseFrozenAxes() {
    if (!freezeJoint_) return;
    solver()->GetWorld()->DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
}

void Rigidbody::Followed() {
    if (settings_.type != BodyType::Static) solver()->SetAwake(true);
    HoldFrozenAxes(); // the frozen coordinates are those of the new place
}

void Rigidbody::BeforeStep(float step) {
    b2Body& b = *solver();
    if (!b.IsEnabled()) return;
    if (move_.position || move_.rotation) {
        move_.velocity = FromSolver(b.GetLinearVelocity());
        move_.angularVelocity = b.GetAngularVelocity();
        if (move_.position)
            b.SetLinearVelocity(ToSolver{(*move_.position - FromSolver(b.GetPosition())) / step});
        if (move_.rotation) b.SetAngularVelocity(WrapDegrees(*move_.rotation - rotation()) * Deg2Rad / step);
        b.SetAwake(true);
    }
    if (b.GetType() != b2_kinematicBody) return;
    Constraints c = settings_.constraints;
    b2Vec2 v = b.GetLinearVelocity();
    b.SetLinearVelocity({c.freezePositionX ? 0 : v.x, c.freezePositionY ? 0 : v.y});
    if (c.freezeRotation) b.SetAngularVelocity(0);
}

void Rigidbody::AfterStep() {
    b2Body& b = *solver();
    if (b.GetType() != b2_staticBody && SolverPose(b) != body_->synced) detail::WritePose(*body_);
    if (!move_.position && !move_.rotation) return;
    if (move_.position) b.SetLinearVelocity(ToSolver{move_.velocity});
    if (move_.rotation) b.SetAngularVelocity(move_.angularVelocity);
    move_ = {};
}

} // namespace pf
