/*
 * Material setters store the new value first and then write the whole material to the existing
 * fixtures, so with no fixtures only the stored value changes. SetTrigger and SetOffset return
 * early when nothing changes, since acting on a change means attaching or shaping again. The
 * bounds and point tests read the solver's fixtures, so they follow the solver's pose and not an
 * object moved since.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

namespace pf {

void Collider::SetTrigger(bool trigger) {
    if (material_.trigger == trigger) return;
    material_.trigger = trigger;
    if (!body_) return;
    // A touch does not turn from a trigger's into a collision's: it ends, and begins anew next step.
    Detach();
    Attach();
}

void Collider::SetDensity(float density) {
    material_.density = density;
    ApplyMaterial();
    // Box2D does not recompute a body's mass when a fixture's density changes, so the rigidbody
    // has to be told afterwards.
    if (body_ && body_->rigidbody) body_->rigidbody->ApplyMass();
}

void Collider::SetFriction(float friction) {
    material_.friction = friction;
    ApplyMaterial();
}

void Collider::SetBounciness(float bounciness) {
    material_.bounciness = bounciness;
    ApplyMaterial();
}

// Box2D contacts that already exist keep the friction and restitution they were made with; the new
// values count for later contacts.
void Collider::ApplyMaterial() {
    for (b2Fixture* fixture : fixtures_) {
        fixture->SetDensity(material_.density);
        fixture->SetFriction(material_.friction);
        fixture->SetRestitution(material_.bounciness);
    }
}

void Collider::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    Reshape();
}

Bounds Collider::bounds() const {
    // With no fixtures the box shrinks to the object's position, and the offset is not added.
    if (fixtures_.empty()) {
        Vec3 p = object().position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    b2AABB box;
    // The box starts inside out, so the first Combine takes over that part's limits unchanged.
    box.lowerBound.Set(1e30f, 1e30f);
    box.upperBound.Set(-1e30f, -1e30f);
    for (b2Fixture* fixture : fixtures_) {
        const b2Shape& shape = *fixture->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, fixture->GetBody()->GetTransform(), child);
            box.Combine(part);
        }
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider::OverlapPoint(Vec2 world) const {
    // Edge shapes have no inside, so Box2D's TestPoint is false for them everywhere.
    for (b2Fixture* fixture : fixtures_)
        if (fixture->TestPoint({world.x, world.y})) return true;
    return false;
}

} // namespace pf
