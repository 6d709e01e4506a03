/*
 * Counts the shape contacts between two colliders and turns the count's leaving and reaching zero
 * into enter and exit calls. Began and Ended only update pairs_ and queue keys in changed_;
 * Resolve later compares the count with what was reported and tells both sides. Listeners may
 * change the ledger while they are being told, so keys and pairs are copied out before any call
 * and components are held by Ref.
 */
#include "platform/physics/detail/Contacts.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace pf::detail {
namespace {

// Everything that hears of a collider's touches: the components of its object and, when its shapes
// are on a body above it, of the body's object. Objects on their way out hear nothing more.
std::vector<Ref<Component>> Listeners(Collider& collider, Object* holder) {
    // Collected before anyone is called, so listeners may add or remove components without
    // disturbing the walk in Tell.
    std::vector<Ref<Component>> listeners;
    auto add = [&](Object& object) {
        if (object.destroying()) return;
        for (auto& component : object.components())
            listeners.emplace_back(component.get());
    };
    add(collider.object());
    if (holder && holder != &collider.object()) add(*holder);
    return listeners;
}

} // namespace

// Gives a pair one key whichever way round the solver names it: serials 7 and 3 become 3 and 7,
// and a normal of (1, 0) becomes (-1, 0) to keep pointing from the first side to the second.
Touch ContactLedger::Ordered(const Touch& touch) {
    if (touch.sides[0].collider->serial() < touch.sides[1].collider->serial()) return touch;
    Touch swapped = touch;
    std::swap(swapped.sides[0], swapped.sides[1]);
    swapped.normal = -touch.normal;
    return swapped;
}

ContactLedger::Key ContactLedger::KeyOf(const Touch& ordered) {
    return {ordered.sides[0].collider->serial(), ordered.sides[1].collider->serial()};
}

void ContactLedger::Began(const Touch& touch) {
    Touch t = Ordered(touch);
    Key key = KeyOf(t);
    auto [it, fresh] = pairs_.try_emplace(key);
    Pair& pair = it->second;
    // Fixed while the entry lives, so that enter and exit go to the same kind of handler.
    if (fresh) pair.trigger = t.trigger;
    // Further shape contacts only raise the count. A reported pair that ends and begins again
    // before delivery returns to 1 with reported still set, so Resolve says nothing.
    if (pair.touching++ > 0) return;
    pair.began = t;
    for (int i = 0; i < 2; ++i)
        pair.sides[i] = {t.sides[i].collider, t.sides[i].holder, t.sides[i].rigidbody};
    Changed(key);
}

void ContactLedger::Ended(const Touch& touch) {
    Touch t = Ordered(touch);
    Key key = KeyOf(t);
    auto it = pairs_.find(key);
    // An end with no counted beginning is ignored, which keeps the count from going below zero.
    if (it == pairs_.end() || it->second.touching == 0) return;
    if (--it->second.touching > 0) return;
    it->second.ended = t;
    Changed(key);
}

void ContactLedger::Changed(Key key) {
    if (std::find(changed_.begin(), changed_.end(), key) == changed_.end()) changed_.push_back(key);
}

void ContactLedger::DeliverChanged() {
    // The queue is emptied first: changes caused by listeners wait for the next call and do not
    // alter the list being walked.
    for (Key key : std::exchange(changed_, {}))
        Resolve(key);
}

void ContactLedger::Settle(const Collider& collider) {
    // Keys are gathered first because Resolve erases from pairs_. They may remain in changed_,
    // where a later Resolve finds no entry and returns.
    std::vector<Key> ended;
    for (auto& [key, pair] : pairs_)
        if (pair.touching == 0 &&
            (pair.sides[0].collider == &collider || pair.sides[1].collider == &collider))
            ended.push_back(key);
    for (Key key : ended)
        Resolve(key);
}

void ContactLedger::Resolve(Key key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    if (!pair.sides[0].collider ||
        !pair.sides[1].collider) { // one went without leaving first: nobody to tell
        pairs_.erase(it);
        return;
    }
    if (pair.touching > 0) {
        if (pair.reported) return;
        pair.reported = true;
        // A fresh number for each enter: if a listener ends the touch and the pair enters anew,
        // StillEntered fails for the old number and the old round of calls stops.
        pair.serial = ++serial_;
        // Passed as a copy, since a listener can cause the entry to be erased.
        Report(key, Kind::Enter, Pair(pair));
        return;
    }
    Pair gone = pair;
    // Erased before the exit is told, so that a touch begun by a listener starts a new entry.
    pairs_.erase(it);
    if (gone.reported) Report(key, Kind::Exit, gone);
}

bool ContactLedger::StillEntered(Key key, std::uint64_t serial) const {
    auto it = pairs_.find(key);
    return it != pairs_.end() && it->second.serial == serial;
}

void ContactLedger::Report(Key key, Kind kind, const Pair& pair) {
    for (int side = 0; side < 2; ++side)
        Tell(key, kind, pair, side);
}

void ContactLedger::Tell(Key key, Kind kind, const Pair& pair, int side) {
    Collider* self = pair.sides[side].collider.get();
    Collider* other = pair.sides[1 - side].collider.get();
    if (!self || !other) return;
    const Touch& touch = kind == Kind::Enter ? pair.began : pair.ended;
    Collision collision{other, pair.sides[1 - side].rigidbody.get(), self};
    // The other's velocity as seen from self: positive x means the other was moving right relative
    // to it.
    collision.relativeVelocity = touch.sides[1 - side].velocity - touch.sides[side].velocity;
    if (kind == Kind::Enter) {
        collision.normal = side == 0 ? -touch.normal : touch.normal; // away from the other side
        collision.points = touch.points;
        collision.pointCount = touch.pointCount;
    }
    for (auto& listener : Listeners(*self, pair.sides[side].holder.get())) {
        // A listener may end the touch it is hearing of: then the rest hear of its end instead.
        if (kind == Kind::Enter && !StillEntered(key, pair.serial)) return;
        Component* c = listener.get();
        if (!c) continue;
        if (pair.trigger)
            kind == Kind::Enter ? c->OnTriggerEnter(*other) : c->OnTriggerExit(*other);
        else
            kind == Kind::Enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
    }
}

} // namespace pf::detail
