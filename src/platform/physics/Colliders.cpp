/*
 * Each collider keeps its own measurements and calls Reshape once they are stored; AddShapes then
 * describes them to a sink as circles, convex polygons or edges. The shapes are given in local
 * coordinates without the offset. Polygon outlines are cut into convex pieces when they are set,
 * so later calls to AddShapes only read the stored result.
 */
#include "platform/physics/Colliders.h"

#include "platform/physics/detail/ShapeSink.h"

namespace pf {

// The radius is initialised before the body runs, because SetOffset calls Reshape when the offset
// differs from the stored one.
CircleCollider::CircleCollider(float radius, Vec2 offset) : radius_(radius) { SetOffset(offset); }

void CircleCollider::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    Reshape();
}

void CircleCollider::AddShapes(detail::ShapeSink& sink) const { sink.Circle(Vec2(0), radius_); }

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : size_(size) { SetOffset(offset); }

void BoxCollider::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    Reshape();
}

void BoxCollider::AddShapes(detail::ShapeSink& sink) const {
    Vec2 h = size_ * 0.5f;
    // The corners run counter-clockwise from the lower left: size (2, 1) gives (-1, -0.5), (1,
    // -0.5), (1, 0.5), (-1, 0.5).
    const Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    sink.Polygon(corners);
}

PolygonCollider::PolygonCollider(const std::vector<Path>& paths) { SetPaths(paths); }

void PolygonCollider::SetPaths(const std::vector<Path>& paths) {
    std::vector<Path> pieces;
    for (const Path& path : paths) {
        auto cut = polygon::ConvexPieces(path);
        pieces.insert(pieces.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
    }
    std::size_t count = 0;
    for (const Path& piece : pieces)
        count += piece.size();
    // Sized exactly once, so that the blocks kept are no larger than the shapes need.
    std::vector<Vec2> points;
    std::vector<std::uint32_t> ends;
    points.reserve(count);
    ends.reserve(pieces.size());
    for (const Path& piece : pieces) {
        points.insert(points.end(), piece.begin(), piece.end());
        // An end is the running total of points: pieces of 4 and 3 points store 4 and 7, which
        // AddShapes reads back as the ranges [0, 4) and [4, 7).
        ends.push_back(static_cast<std::uint32_t>(points.size()));
    }
    points_ = std::move(points);
    ends_ = std::move(ends);
    // Both arrays must be replaced before this, since the ends only make sense with their own
    // points.
    Reshape();
}

void PolygonCollider::AddShapes(detail::ShapeSink& sink) const {
    std::size_t begin = 0;
    for (std::uint32_t end : ends_) {
        sink.Polygon(std::span<const Vec2>(points_).subspan(begin, end - begin));
        begin = end;
    }
}

EdgeCollider::EdgeCollider(Path points) { SetPoints(std::move(points)); }

void EdgeCollider::SetPoints(Path points) {
    points_ = std::move(points);
    Reshape();
}

void EdgeCollider::AddShapes(detail::ShapeSink& sink) const {
    // Starting at 1 means that an empty path or a single point adds nothing. Three points give two
    // edges, and the last is not joined to the first.
    for (std::size_t i = 1; i < points_.size(); ++i)
        sink.Edge(points_[i - 1], points_[i]);
}

} // namespace pf
