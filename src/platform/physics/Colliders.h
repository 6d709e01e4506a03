#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/Polygons.h"

#include <cstdint>
#include <vector>

namespace pf {

/// A circle; under uneven scale it takes the larger scale and stays round.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 offset = Vec2(0));
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void AddShapes(detail::ShapeSink& sink) const override;

private:
    float radius_;
};

/// A rectangle centred on the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1), Vec2 offset = Vec2(0));
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void AddShapes(detail::ShapeSink& sink) const override;

private:
    Vec2 size_;
};

/// Solid outlines, each a closed path of points. Convex paths are cut into pieces the solver can take,
/// concave ones into triangles; slivers are dropped. SetPaths replaces this collider's shapes alone, so
/// ground that is dug away can be rebuilt piece by piece.
class PolygonCollider final : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(const std::vector<Path>& paths);
    void SetPaths(const std::vector<Path>& paths);
    void SetPath(Path path) { SetPaths({std::move(path)}); }

protected:
    void AddShapes(detail::ShapeSink& sink) const override;

private:
    /// The convex pieces of all paths, one after another in a single block: ground keeps hundreds of these
    /// colliders a chunk for as long as the chunk lives, and a block for each piece would scatter thousands
    /// of small blocks through the heap, among those that play makes and lets go.
    std::vector<Vec2> points_;
    std::vector<std::uint32_t> ends_; ///< Where each piece's points end.
};

/// A line through its points, solid on both sides, with no inside.
class EdgeCollider final : public Collider {
public:
    EdgeCollider() = default;
    explicit EdgeCollider(Path points);
    const Path& points() const { return points_; }
    void SetPoints(Path points);

protected:
    void AddShapes(detail::ShapeSink& sink) const override;

private:
    Path points_;
};

} // namespace pf
