#pragma once
#include "platform/physics/Layers.h"

namespace pf {
class CircleCollider;
class Stage;
} // namespace pf

namespace delvari {

/// Whether a pickaxe is in rock: either of its circles, the core or the one about the head, lies deep
/// enough in the ground or in a broken-off piece on `ground`. A missing circle is never in rock.
bool PickaxeInGround(const pf::Stage& stage, const pf::CircleCollider* core, const pf::CircleCollider* head,
                     pf::LayerMask ground);

} // namespace delvari
