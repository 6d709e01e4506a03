/*
 * Mass, inertia and centre of mass of a body. Each setter stores its override in settings_ and
 * calls ApplyMass, which starts again from the shapes' own figures and lays the stored overrides
 * on top. What is set while there is no solver body waits in settings_, and the getters fall back
 * on it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {
using detail::FromSolver;
using detail::ToSolver;

// The joint goes before the type changes and comes back only for a dynamic body. ApplyMass is last
// because the solver recomputes mass from the shapes on a change of type, losing the overrides.
void Rigidbody::SetBodyType(BodyType type) {
    if (settings_.type == type) return;
    settings_.type = type;
    if (!solver()) return;
    ReleaseFrozenAxes();
    body_->world->ChangeType(*body_, type);
    object().interpolate = type != BodyType::Static;
    HoldFrozenAxes();
    ApplyMass();
}

void Rigidbody::ApplyMass() {
    b2Body* b = solver();
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (!settings_.mass && !settings_.inertia && !settings_.centerOfMass) return;
    b2MassData data;
    b->GetMassData(&data);
    // The solver's inertia is about the body's origin, so the centre's share is taken off before
    // centre or mass change: mass 2, centre (3, 0) and I 20 leave 20 - 2 * 9 = 2.
    float centred = data.I - data.mass * b2Dot(data.center, data.center);
    if (settings_.centerOfMass) data.center = ToSolver{*settings_.centerOfMass};
    if (settings_.mass) {
        // Going from mass 2 to 6 triples a centred inertia of 2 to 6.
        if (data.mass > 0) centred *= *settings_.mass / data.mass; // same shape, new weight
        data.mass = *settings_.mass;
    }
    if (settings_.inertia) centred = *settings_.inertia;
    // The solver asserts on a body that turns with no inertia: such a body does not turn.
    data.I = centred > 0 ? centred + data.mass * b2Dot(data.center, data.center) : 0;
    b->SetMassData(&data);
}

float Rigidbody::mass() const { return solver() ? solver()->GetMass() : settings_.mass.value_or(0); }

void Rigidbody::SetMass(float mass) {
    // Zero or less clears the override, giving the mass back to the colliders.
    settings_.mass = mass > 0 ? std::optional(mass) : std::nullopt;
    ApplyMass();
}

float Rigidbody::inertia() const {
    if (!solver()) return settings_.inertia.value_or(0);
    b2Vec2 c = solver()->GetLocalCenter();
    return solver()->GetInertia() - solver()->GetMass() * b2Dot(c, c);
}

void Rigidbody::SetInertia(float inertia) {
    settings_.inertia = inertia;
    ApplyMass();
}

Vec2 Rigidbody::centerOfMass() const {
    return solver() ? FromSolver(solver()->GetLocalCenter()) : settings_.centerOfMass.value_or(Vec2(0));
}

void Rigidbody::SetCenterOfMass(Vec2 local) {
    settings_.centerOfMass = local;
    ApplyMass();
}

Vec2 Rigidbody::worldCenterOfMass() const {
    return solver() ? FromSolver(solver()->GetWorldCenter()) : position();
}

void Rigidbody::UseAutomaticMass() {
    settings_.mass.reset();
    settings_.inertia.reset();
    settings_.centerOfMass.reset();
    ApplyMass();
}

} // namespace pf
