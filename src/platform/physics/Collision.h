#pragma once
#include "platform/core/Math.h"

#include <array>
#include <cstddef>
#include <span>

namespace pf {

class Collider;
class Rigidbody;

/// One side's view of two colliders touching, as OnCollisionEnter and OnCollisionExit hand it over.
struct Collision {
    Collider* collider = nullptr;    ///< The other side's collider.
    Rigidbody* rigidbody = nullptr;  ///< The other side's body, when it has one.
    Collider* ownCollider = nullptr; ///< This side's collider: on this object or on a child of its body.
    Vec2 normal{0};                  ///< Unit vector from the other collider towards this one; zero on exit.
    Vec2 relativeVelocity{0};        ///< The other body's velocity less this one's, as they met or parted.
    std::array<Vec2, 2> points{};    ///< World points where they touch; none on exit.
    int pointCount = 0;

    std::span<const Vec2> contacts() const { return {points.data(), static_cast<std::size_t>(pointCount)}; }
};

/// Where a ray met a collider.
struct RayHit {
    Vec2 point{0};
    Vec2 normal{0}; ///< The surface's outward normal at `point`.
    float distance = 0;
    Collider* collider = nullptr;
};

/// An axis-aligned box in world units.
struct Bounds {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

} // namespace pf
