#pragma once
#include "platform/core/Math.h"

#include <vector>

class b2Body;

namespace pf {
class Collider;
class Object;
class Rigidbody;
} // namespace pf

namespace pf::detail {

class StageWorld;

/// The solver's vectors from ours and back, without naming its types here.
inline Vec2 FromSolver(const auto& v) { return {v.x, v.y}; }
struct ToSolver {
    Vec2 v;
    template <class SolverVec> operator SolverVec() const { return SolverVec(v.x, v.y); }
};
/// The collider a solver shape belongs to.
template <class Fixture> Collider* ColliderOf(Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps our pointer as a whole number
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// A placement in world units and degrees, as a body and an object exchange it.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    friend bool operator==(const Pose&, const Pose&) = default;
};
Pose PoseOf(const Object& object);

/// One solver body and the object whose placement it shares: a rigidbody's, or a lone collider's own
/// static one.
struct Body {
    StageWorld* world = nullptr;
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody* rigidbody = nullptr; ///< Null for a collider's own static body.
    std::vector<Collider*> colliders;
    Pose synced;           ///< As last exchanged with the object: a difference means game code moved it.
    std::size_t index = 0; ///< Place in its world's list of bodies.
};

} // namespace pf::detail
