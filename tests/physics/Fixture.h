/*
 * Gives the physics tests a small world with a manual clock, the physics system and a text log of
 * what objects hear. Make puts a Listener on an object and points it at the log; Ball adds a body
 * and a circle to that. Steps then runs the simulation, whose messages end up as lines that Heard
 * and Count look up.
 */
#pragma once
#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pf::test {

// Compares each axis by itself, so the tolerance is a square: with 0.1, an offset of (0.09, 0.09)
// passes. A NaN fails, since its comparison is false.
inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within "
                                         << tolerance << " of (" << expected.x << ", " << expected.y << ")";
}

/// Writes down every physics message its object hears, as "who what whom".
struct Listener : Component {
    // Must be set before the first message, as Say follows it unchecked; Make does so as soon as
    // it adds the component.
    std::vector<std::string>* log = nullptr;
    bool logSteps = false;
    std::vector<Collision> hits;

    void Say(const std::string& what, const Collider& other) {
        log->push_back(object().name + " " + what + " " + other.object().name);
    }
    void FixedUpdate() override {
        if (logSteps) log->push_back(object().name + " steps");
    }
    void OnTriggerEnter(Collider& other) override { Say("enters", other); }
    void OnTriggerExit(Collider& other) override { Say("leaves", other); }
    void OnCollisionEnter(const Collision& c) override {
        hits.push_back(c);
        Say("hits", *c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Say("comes off", *c.collider); }
};

struct PhysicsTest : ::testing::Test {
    static constexpr float Step = 0.02f;

    std::vector<std::string> log; // outlives the world, whose last objects still hear their ends
    // The world is built from the clock, so the clock has to be declared before it.
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    Physics& physics = world.AddSystem(std::make_unique<Physics>());

    /// An object at `at` that writes down what it hears.
    Object& Make(const std::string& name, Vec2 at = Vec2(0), Object* parent = nullptr) {
        Object& o = world.Create(name, parent);
        o.SetPosition({at.x, at.y, 0});
        o.Add<Listener>().log = &log;
        return o;
    }
    // Works just for objects that carry a Listener, such as those from Make; on others it would
    // follow a null pointer.
    static Listener& Ears(Object& o) { return *o.Get<Listener>(); }
    /// A body with a circle of radius 0.5.
    Rigidbody& Ball(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic) {
        Object& o = Make(name, at);
        auto& body = o.Add<Rigidbody>(type);
        o.Add<CircleCollider>(0.5f);
        return body;
    }
    void Steps(int n) {
        // A frame as long as one fixed step runs one step, so n frames give n steps.
        for (int i = 0; i < n; ++i)
            world.Frame(Step);
    }
    bool Heard(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // Matches whole lines and counts since the log was last cleared.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

} // namespace pf::test
