#pragma once
#include "platform/physics/Polygons.h"

namespace delvari::outline {

/// Drops the points of an outline that lie closer than `tolerance` to the line through their neighbours;
/// a closed outline wraps round, an open one keeps its ends.
void Straighten(pf::Path& path, float tolerance, bool closed);

/// Joins two convex outlines that share an edge, running a to b in `into` and b to a in `from`. The result
/// replaces `into` only when it is convex, has at most `maxPoints` points and the edge was found.
bool Join(pf::Path& into, const pf::Path& from, pf::Vec2 a, pf::Vec2 b, float tolerance,
          std::size_t maxPoints);

/// The first edge of a counter-clockwise outline lying on the line y, running left to right (bottom) or
/// right to left (top); false when there is none.
bool EdgeOnRow(const pf::Path& path, float y, bool bottom, pf::Vec2& from, pf::Vec2& to);

} // namespace delvari::outline
