#pragma once
#include "platform/core/Math.h"

#include <utility>

#include <optional>

namespace pf {
class World;
}

namespace delvari {

/// A tap on the world for placing something (the base, a TNT): the world point where the primary finger
/// lifts, when it also landed this way and not on a control. `pressing` carries the press across frames.
std::optional<pf::Vec3> TakeGroundTap(pf::World& world, bool& pressing);

} // namespace delvari
