#pragma once
#include "platform/core/Math.h"

#include <span>

class b2Body;
class b2Shape;

namespace pf {
class Collider;
}

namespace pf::detail {

/// Builds one collider's shapes on its body from outlines in the collider's own space. What the
/// solver could not take (slivers, points run together, vanishing circles) is dropped and counted.
class ShapeSink {
public:
    /// `toBody` takes the collider's own space to the body's.
    ShapeSink(Collider& collider, b2Body& body, const Affine& toBody);

    void Circle(Vec2 centre, float radius);
    /// A convex outline of at most MaxPolygonPoints points.
    void Polygon(std::span<const Vec2> points);
    void Edge(Vec2 a, Vec2 b);
    int dropped() const { return dropped_; }

private:
    void Add(const b2Shape& shape);

    Collider& collider_;
    b2Body& body_;
    Affine toBody_;
    int dropped_ = 0;
};

} // namespace pf::detail
