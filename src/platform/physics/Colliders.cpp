#include "platform/physics/Colliders.h"

#include "platform/physics/detail/ShapeSink.h"

namespace pf {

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
    const Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    sink.Polygon(corners);
}

PolygonCollider::PolygonCollider(std::vector<Path> paths) { SetPaths(std::move(paths)); }

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    paths_ = std::move(paths);
    pieces_.clear();
    for (const Path& path : paths_) {
        auto pieces = polygon::ConvexPieces(path);
        pieces_.insert(pieces_.end(), std::make_move_iterator(pieces.begin()),
                       std::make_move_iterator(pieces.end()));
    }
    Reshape();
}

void PolygonCollider::AddShapes(detail::ShapeSink& sink) const {
    for (const Path& piece : pieces_)
        sink.Polygon(piece);
}

EdgeCollider::EdgeCollider(Path points) { SetPoints(std::move(points)); }

void EdgeCollider::SetPoints(Path points) {
    points_ = std::move(points);
    Reshape();
}

void EdgeCollider::AddShapes(detail::ShapeSink& sink) const {
    for (std::size_t i = 1; i < points_.size(); ++i)
        sink.Edge(points_[i - 1], points_[i]);
}

} // namespace pf
