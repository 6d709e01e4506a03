/*
 * Turns collisions relayed by the handler on its object into counted hits. OnCollision filters by
 * cooldown, layer, striking collider and rotation, and CountHit then resets the turn, starts the
 * cooldown, spawns the prefab and raises onImpact. The rotation total is only read and reset here,
 * so other code has to add to it.
 */
#include "session/ground/BrkImpactSpawner.h"

#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "session/ground/BrkCollisionHandler.h"

namespace delvari {

void BrkImpactSpawner::OnEnable() {
    cachedCollisionHandler = object().Get<BrkCollisionHandler>();
    // The subscription outlives disabling, so adding another on each enable would deliver every
    // collision several times.
    if (!cachedCollisionHandler || subscribed_) return;
    // The relay's event keeps its listeners: a disabled counter just lets the calls pass.
    subscribed_ = true;
    cachedCollisionHandler->OnCollision.Add([self = pf::Ref<BrkImpactSpawner>(this)](const pf::Collision& c) {
        if (self && self->isActiveAndEnabled()) self->OnCollision(c);
    });
}

void BrkImpactSpawner::Update() { cooldown -= time().deltaTime; }

bool BrkImpactSpawner::StruckWithHead(const pf::Collision& collision) const {
    auto* own = collision.ownCollider;
    return own && &own->object() == &object() && dynamic_cast<pf::PolygonCollider*>(own);
}

void BrkImpactSpawner::OnCollision(const pf::Collision& collision) {
    if (cooldown > 0 || prefab.empty() || !collision.collider) return;
    if (!mask.Contains(collision.collider->object().layer) || !StruckWithHead(collision)) return;
    auto points = collision.contacts();
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        // A counted hit sets the rotation to 0, so with a threshold of 0 or more the remaining
        // contacts fail here even when delay is 0.
        if (cumulativeRotation <= cumulativeRotation_threshold) continue;
        CountHit(collision, *point);
        if (delay > 0) return;
    }
}

void BrkImpactSpawner::CountHit(const pf::Collision& collision, pf::Vec2 point) {
    r->SetAngularVelocity(0);
    ++hitsCount;
    ++statHits;
    cumulativeRotation = 0;
    rotatingDirection = rotatingDirection == 1 ? -1 : 1;
    // The polygon that struck stops colliding; turning it on again is left to other code.
    collision.ownCollider->SetEnabled(false);
    cooldown = delay;
    // The normal points from the ground to the pickaxe: behind the surface is against it.
    const pf::Vec2 at = point - collision.normal * offset;
    if (auto* hit = world().Instantiate(prefab, {at.x, at.y, 0}, 0, stage().root)) hit->SetActive(true);
    onImpact();
}

} // namespace delvari
