/*
 * Answers overlap and ray queries by passing a callback object to the stage's Box2D world, which
 * reports candidate fixtures one at a time. The callback drops those the filter refuses, tests the
 * rest where Box2D has only compared boxes, and turns fixtures into colliders. A collider may own
 * several fixtures, so the queries that return lists keep one entry for each collider. A stage
 * with no simulation gives an empty result, and asking does not create one.
 */
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Polygons.h"
#include "platform/physics/detail/StageWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

using detail::ColliderOf;
using detail::FromSolver;
using detail::ToSolver;

// Rays longer than this are cut here: the solver needs an end point.
constexpr float FarAway = 1e4f;

// What a query looks at: colliders on the mask's layers, triggers only when asked.
struct Filter {
    LayerMask mask;
    Triggers triggers;
    bool Passes(b2Fixture* fixture) const {
        Collider* collider = ColliderOf(fixture);
        // The layer is read from the object at the time of the query, so a changed layer counts at
        // once.
        return mask.Contains(LayerIndex(collider->object().layer)) &&
               (triggers == Triggers::Include || !fixture->IsSensor());
    }
};

// Keeps the order of first discovery. The search is linear, so its cost grows with the number of
// colliders found.
void AddOnce(std::vector<Collider*>& found, Collider* collider) {
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
}

class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(Vec2 centre, float radius, Filter filter) : filter_(filter) {
        circle_.m_p = ToSolver{centre};
        circle_.m_radius = radius;
    }
    bool ReportFixture(b2Fixture* fixture) override {
        // True tells Box2D to carry on with the next fixture.
        if (!filter_.Passes(fixture)) return true;
        // The circle's centre is already in world coordinates, so its own transform must change
        // nothing.
        b2Transform identity;
        identity.SetIdentity();
        const b2Shape& shape = *fixture->GetShape();
        // QueryAABB reports fixtures by their boxes alone, which can overlap where the shapes do
        // not, so each child shape is tested exactly.
        for (int32 child = 0; child < shape.GetChildCount(); ++child)
            if (b2TestOverlap(&circle_, 0, &shape, child, identity, fixture->GetBody()->GetTransform())) {
                AddOnce(found, ColliderOf(fixture));
                break;
            }
        return true;
    }
    std::vector<Collider*> found;

private:
    b2CircleShape circle_;
    Filter filter_;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vec2 point, Filter filter) : point_(ToSolver{point}), filter_(filter) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!filter_.Passes(fixture) || !fixture->TestPoint(point_)) return true;
        found = ColliderOf(fixture);
        // False ends the query at the first match. Where colliders overlap, which one is found
        // depends on the order in which Box2D reports them.
        return false;
    }
    Collider* found = nullptr;

private:
    b2Vec2 point_;
    Filter filter_;
};

// Keeps the nearest hit of each collider, or with `nearestOnly` the nearest of all: then each hit
// clips the ray, so that what is reported after it is nearer.
class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(float length, Filter filter, bool nearestOnly)
        : length_(length), filter_(filter), nearestOnly_(nearestOnly) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // In Box2D's ray callback -1 skips this fixture and leaves the ray as it was; 0 would end
        // the cast.
        if (!filter_.Passes(fixture)) return -1;
        // The fraction is a share of the ray actually cast: 0.25 of a ray 20 units long is a
        // distance of 5.
        RayHit hit{FromSolver(point), FromSolver(normal), fraction * length_, ColliderOf(fixture)};
        if (nearestOnly_) {
            hits.assign(1, hit);
            // Returning the fraction shortens the ray to this hit, which is why a later report may
            // simply replace the stored one.
            return fraction;
        }
        // Fixtures are not reported in order of distance, so a second hit on the same collider
        // replaces the first only when it is nearer.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RayHit& h) { return h.collider == hit.collider; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
        // 1 keeps the ray at full length, so that farther colliders are reported too.
        return 1;
    }
    std::vector<RayHit> hits;

private:
    float length_;
    Filter filter_;
    bool nearestOnly_;
};

std::vector<RayHit> CastRay(const detail::StageWorld* world, Vec2 origin, Vec2 direction, float distance,
                            Filter filter, bool nearestOnly) {
    float length = glm::length(direction);
    // A zero direction cannot be normalised. Writing the distance test as a negation also turns
    // away NaN.
    if (!world || length <= 0 || !(distance > 0)) return {};
    // The cut comes before both the end point and the query are made, as the two must agree on the
    // length for hit distances to be right. An infinite distance becomes 10000.
    distance = std::min(distance, FarAway);
    Vec2 end = origin + direction / length * distance;
    RayQuery query(distance, filter, nearestOnly);
    world->b2().RayCast(&query, ToSolver{origin}, ToSolver{end});
    std::sort(query.hits.begin(), query.hits.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return query.hits;
}

// A square reaching the given distance from the centre on each side, used for the coarse search.
b2AABB Around(Vec2 centre, float reach) {
    b2AABB box;
    box.lowerBound = ToSolver{centre - Vec2(reach)};
    box.upperBound = ToSolver{centre + Vec2(reach)};
    return box;
}

} // namespace

std::vector<Collider*> Physics::OverlapCircle(const Stage& stage, Vec2 centre, float radius, LayerMask mask,
                                              Triggers triggers) const {
    auto* world = FindWorld(stage);
    // NaN fails this test as well as zero and negative radii.
    if (!world || !(radius > 0)) return {};
    CircleQuery query(centre, radius, {mask, triggers});
    world->b2().QueryAABB(&query, Around(centre, radius));
    return query.found;
}

Collider* Physics::OverlapPoint(const Stage& stage, Vec2 point, LayerMask mask, Triggers triggers) const {
    auto* world = FindWorld(stage);
    if (!world) return nullptr;
    PointQuery query(point, {mask, triggers});
    // The small box only gathers candidates; TestPoint decides, so the margin does not widen the
    // match. Edge colliders have no inside and are not found.
    world->b2().QueryAABB(&query, Around(point, MinPointSpacing));
    return query.found;
}

std::optional<RayHit> Physics::Raycast(const Stage& stage, Vec2 origin, Vec2 direction, float distance,
                                       LayerMask mask, Triggers triggers) const {
    // With nearestOnly set there is at most one hit, so the front is the nearest.
    auto hits = CastRay(FindWorld(stage), origin, direction, distance, {mask, triggers}, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> Physics::RaycastAll(const Stage& stage, Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask, Triggers triggers) const {
    return CastRay(FindWorld(stage), origin, direction, distance, {mask, triggers}, false);
}

} // namespace pf
