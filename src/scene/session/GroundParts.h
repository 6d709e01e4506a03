#pragma once
#include "platform/core/World.h"

namespace delvari {

class BrkDestructible;

// The ground both loops' chunks are made of.

/// A chunk of solid rock, from world y -5.5 to 5.5 when placed at the streamers' height, whose left edge
/// is `left` units from its origin; tagged "Ground", with its tunnel wall behind. Its pictures repeat every
/// `tile` units from its left edge: neighbours meet without a seam when their streamer's chunk length, and
/// the starting chunk's reach left of 0, are whole numbers of tiles.
pf::Object& BuildGroundChunk(pf::World& world, pf::Object* parent, float left, float length, float tile);
/// Opens a round room in the rock, softened at the rim like a stamp.
void CarveGroundRoom(BrkDestructible& rock, pf::Vec2 centre, float radius);

} // namespace delvari
