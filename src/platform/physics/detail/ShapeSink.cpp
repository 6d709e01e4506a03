/*
 * Places circles, polygons and edges in the body's space and makes them solver fixtures. Sizes are
 * tested after placing, because the transform can shrink a sound outline to nothing; failures are
 * counted in dropped_ and the rest go through Add, which applies the collider's material.
 */
#include "platform/physics/detail/ShapeSink.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Polygons.h"

#include <box2d/box2d.h>

#include <array>

namespace pf::detail {

ShapeSink::ShapeSink(Collider& collider, b2Body& body, const Affine& toBody)
    : collider_(collider), body_(body), toBody_(toBody) {}

void ShapeSink::Circle(Vec2 centre, float radius) {
    // A circle stays round: it takes the larger of the two scales.
    float scale = std::max(glm::length(toBody_.m[0]), glm::length(toBody_.m[1]));
    b2CircleShape circle;
    // Radius 3 under scales 2 and 0.5 becomes 6.
    circle.m_radius = radius * scale;
    Vec2 p = toBody_.Apply(Vec3(centre, 0));
    circle.m_p.Set(p.x, p.y);
    if (circle.m_radius < MinPointSpacing) {
        ++dropped_;
        return;
    }
    Add(circle);
}

void ShapeSink::Polygon(std::span<const Vec2> points) {
    std::array<Vec2, MaxPolygonPoints> placed{};
    // An outline with too many points is dropped whole, not cut short.
    if (points.size() > placed.size()) {
        ++dropped_;
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        placed[i] = toBody_.Apply(Vec3(points[i], 0));
    // Only the points given, without the zeros that fill the rest of the array.
    std::span<const Vec2> shape(placed.data(), points.size());
    // The solver aborts on points it would weld together or an outline with no area: check first.
    if (!polygon::Solid(shape)) {
        ++dropped_;
        return;
    }
    std::array<b2Vec2, MaxPolygonPoints> vertices;
    for (std::size_t i = 0; i < shape.size(); ++i)
        vertices[i].Set(shape[i].x, shape[i].y);
    b2PolygonShape polygonShape;
    polygonShape.Set(vertices.data(), static_cast<int32>(shape.size()));
    Add(polygonShape);
}

void ShapeSink::Edge(Vec2 a, Vec2 b) {
    Vec2 pa = toBody_.Apply(Vec3(a, 0)), pb = toBody_.Apply(Vec3(b, 0));
    if (glm::distance(pa, pb) < MinPointSpacing) {
        ++dropped_;
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(pa.x, pa.y), b2Vec2(pb.x, pb.y));
    Add(edge);
}

void ShapeSink::Add(const b2Shape& shape) {
    const auto& material = collider_.material_;
    b2FixtureDef def;
    def.shape = &shape;
    def.density = material.density;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.isSensor = material.trigger;
    // ColliderOf reads this back, so the collider must stay at its address while the fixture
    // lives.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    // The solver clones the shape, so the caller's local one may go. With a density above zero it
    // also recomputes the body's mass from its shapes, so mass overrides must be applied
    // afterwards.
    collider_.fixtures_.push_back(body_.CreateFixture(&def));
}

} // namespace pf::detail
