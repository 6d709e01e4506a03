#pragma once
#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace pf {

using Path = std::vector<Vec2>;

constexpr int MaxPolygonPoints = 8;       ///< Points one convex shape may have.
constexpr float MinPolygonArea = 1e-4f;   ///< Smaller pieces are slivers and are dropped.
constexpr float MinPointSpacing = 0.005f; ///< Closer points are one point to the solver.

/// Geometry that turns drawn outlines into shapes the solver accepts.
namespace polygon {

/// Positive when the points run counter-clockwise.
float SignedArea(std::span<const Vec2> points);
/// Whether a counter-clockwise outline turns left at every corner and goes round once.
bool IsConvex(std::span<const Vec2> ccw);
/// The outline without repeated or collinear points, counter-clockwise; empty when no area is left.
Path Clean(std::span<const Vec2> path);
/// Convex pieces of at most MaxPolygonPoints points covering a simple outline: a convex outline is cut
/// into fans, a concave one into triangles. Slivers and self-crossing leftovers are dropped.
std::vector<Path> ConvexPieces(std::span<const Vec2> path);
/// Whether the solver can take these points as one convex shape: 3 to MaxPolygonPoints points, none
/// closer than MinPointSpacing to another, enclosing more than MinPolygonArea.
bool Solid(std::span<const Vec2> points);

} // namespace polygon
} // namespace pf
