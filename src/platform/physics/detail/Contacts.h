#pragma once
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace pf {
class Collider;
class Object;
class Rigidbody;
} // namespace pf

namespace pf::detail {

/// One collider's part in a touch: the collider, the body its shapes are on and how it moved.
struct Toucher {
    Collider* collider = nullptr;
    Object* holder = nullptr;       ///< The object of the body the collider's shapes are on.
    Rigidbody* rigidbody = nullptr; ///< That body's component, or null for a collider's own static body.
    Vec2 velocity{0};
};

/// What the solver said about two shapes beginning or ceasing to touch.
struct Touch {
    std::array<Toucher, 2> sides;
    bool trigger = false;
    Vec2 normal{0}; ///< From the first side towards the second.
    std::array<Vec2, 2> points{};
    int pointCount = 0;
};

/// Turns shape contacts into collider enters and exits. Two colliders touch while any of their shapes
/// do, so a collider made of many shapes is entered once. The solver's word is only written down here;
/// game code hears it in `DeliverChanged` after the step, or at once through `Settle` when a collider
/// leaves the simulation. A pair that began and ended unheard is never reported.
class ContactLedger {
public:
    void Began(const Touch& touch);
    void Ended(const Touch& touch);
    /// Reports the pairs that changed since the last call, in the order they first changed.
    void DeliverChanged();
    /// Reports now the exits of `collider`'s pairs that no longer touch.
    void Settle(const Collider& collider);
    std::size_t pairCount() const { return pairs_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>; ///< The colliders' serials, elder first.
    struct Side {
        Ref<Collider> collider;
        Ref<Object> holder;
        Ref<Rigidbody> rigidbody;
    };
    struct Pair {
        std::array<Side, 2> sides; ///< Elder collider first.
        bool trigger = false;
        int touching = 0;      ///< Shape contacts between the two.
        bool reported = false; ///< The enter has been delivered and its exit is owed.
        std::uint64_t serial = 0;
        Touch began, ended; ///< As the first contact began and the last one ended.
    };
    enum class Kind { Enter, Exit };

    static Touch Ordered(const Touch& touch);
    static Key KeyOf(const Touch& ordered);
    void Changed(Key key);
    void Resolve(Key key);
    void Report(Key key, Kind kind, const Pair& pair);
    void Tell(Key key, Kind kind, const Pair& pair, int side);
    bool StillEntered(Key key, std::uint64_t serial) const;

    std::map<Key, Pair> pairs_; // in creation order, so that settling reports in a repeatable order
    std::vector<Key> changed_;
    std::uint64_t serial_ = 0;
};

} // namespace pf::detail
