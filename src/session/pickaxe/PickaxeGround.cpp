/*
 * Tests whether either pickaxe circle is in ground by querying physics with a smaller circle at
 * the same centre. The layer mask narrows the search, but the tag on the hit collider's parent
 * decides.
 */
#include "session/pickaxe/PickaxeGround.h"

#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr float overlapShare = 0.35f; ///< Of a circle's radius: how deep in ground counts as blocked.

bool IsGround(const pf::Collider& collider) {
    const pf::Object* parent = collider.object().parent();
    return parent && (parent->CompareTag("Ground") || parent->CompareTag("SplitGround"));
}

bool InGround(const pf::Stage& stage, const pf::CircleCollider* circle, pf::LayerMask ground) {
    auto* physics = circle ? pf::Physics::Of(circle->world()) : nullptr;
    if (!physics) return false;
    // The probe covers 0.35 of the world radius, so rock that only grazes the rim is ignored:
    // radius 1 at scale 2 probes 0.7. The floor on the scale keeps a zero or negative one from
    // giving a zero or negative probe.
    const float radius = overlapShare * circle->radius() * std::max(circle->object().lossyScale().x, 1e-6f);
    for (auto* found : physics->OverlapCircle(stage, circle->bounds().center(), radius, ground))
        if (IsGround(*found)) return true;
    return false;
}

} // namespace

bool PickaxeInGround(const pf::Stage& stage, const pf::CircleCollider* core, const pf::CircleCollider* head,
                     pf::LayerMask ground) {
    return InGround(stage, core, ground) || InGround(stage, head, ground);
}

} // namespace delvari
