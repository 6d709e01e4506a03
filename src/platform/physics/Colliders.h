#pragma once
#include "platform/physics/Collider.h"
#include "platform/physics/Polygons.h"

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
    explicit PolygonCollider(std::vector<Path> paths);
    const std::vector<Path>& paths() const { return paths_; }
    void SetPaths(std::vector<Path> paths);
    void SetPath(Path path) { SetPaths({std::move(path)}); }

protected:
    void AddShapes(detail::ShapeSink& sink) const override;

private:
    std::vector<Path> paths_;
    std::vector<Path> pieces_; ///< The convex pieces of all paths.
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
