#pragma once
#include "look/LookGeometry.h"

#include <string>
#include <vector>

namespace delvari::testing {

/// A thing of the world that the game sends the player to, as the screen shows it.
struct WorldObject {
    std::string name;
    Rect rect; ///< Around its pictures, in pixels from the screen's top left.
};

/// What the player is to keep an eye on now: the pickaxe of the running loop while the player steers it,
/// and the tutorial step's target while it shows.
std::vector<WorldObject> PointedAt(pf::World& world);

} // namespace delvari::testing
