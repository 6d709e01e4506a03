/*
 * Cuts a stamp into the ground around its object on start, then pushes bodies outward with a ring
 * of rays. The stamp is painted at once, while the push waits for the frame's end; Mask picks the
 * layers for both.
 */
#include "session/ground/BrkExplosion.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace delvari {

void BrkExplosion::Start() {
    if (Stamp) CutGround();
    if (Raycast && RaycastCount >= 1) StartRoutine(PushLooseBodies());
}

void BrkExplosion::CutGround() {
    const float angle = StampRandomDirection ? random().Range(-180.0f, 180.0f) : 0.0f;
    const pf::Vec3 at = object().position();
    const auto stamp = BrkStamp::CalculateMatrix({at.x, at.y}, StampSize, angle);
    BrkStamp::All(world(), stamp, StampShape, StampColor, Mask.bits);
}

pf::Routine BrkExplosion::PushLooseBodies() {
    co_await pf::EndOfFrame();
    if (ForcePerRay != 0) CastRays();
}

void BrkExplosion::CastRays() {
    auto* physics = pf::Physics::Of(world());
    if (!physics) return;
    const pf::Vec3 at = object().position();
    for (int k = 0; k < RaycastCount; ++k) {
        // Measured clockwise from straight up: with 32 rays the step is 11.25 degrees, and ray 8
        // points right.
        const float angle = k * 360.0f / RaycastCount * pf::Deg2Rad;
        const pf::Vec2 direction{std::sin(angle), std::cos(angle)};
        auto hit = physics->Raycast(stage(), {at.x, at.y}, direction, RaycastRadius, Mask);
        if (!hit || !hit->collider) continue;
        auto* body = hit->collider->attachedRigidbody();
        if (!body || body->bodyType() == pf::BodyType::Static) continue;
        const float fraction = RaycastRadius > 0 ? hit->distance / RaycastRadius : 0;
        // The push fades linearly with distance: at radius 2, a hit at 0.5 gets three quarters of
        // ForcePerRay and one at the rim nothing.
        body->AddForceAtPosition((1 - fraction) * ForcePerRay * direction, hit->point);
    }
}

} // namespace delvari
