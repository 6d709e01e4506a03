/*
 * Runs a particle system in a seeded world and checks how many particles live, where they are and
 * what gets drawn. Make builds a fresh world with one system, the test sets its fields, and Frames
 * moves time on in steps of 0.05 s unless told otherwise. Since the random numbers come from the
 * world's seed, whole runs can be recorded and compared for equality.
 */
#include "platform/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace pf;

namespace {

struct ParticleTest : ::testing::Test {
    ManualClock clock{WallTime{}};
    std::unique_ptr<World> world = std::make_unique<World>(clock, 7);

    // Each call destroys the previous world, so a system returned earlier must not be used
    // afterwards.
    ParticleSystem& Make(std::uint64_t seed = 7) {
        world.reset(); // one world lives at a time
        world = std::make_unique<World>(clock, seed);
        ParticleSystem* system = nullptr;
        world->Build([&] {
            auto& o = world->Create("Rocks");
            o.localPosition = {2, 3, 0};
            system = &o.Add<ParticleSystem>();
        });
        // Build has run the callback by the time it returns, so the pointer is set.
        return *system;
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i)
            world->Frame(dt);
    }
};

/// What a run leaves: the number alive each frame and where the last ones are.
struct Trace {
    std::vector<std::size_t> alive;
    std::vector<Vec2> positions;
    // Compares floats without tolerance: a repeated run has to give exactly the same positions.
    bool operator==(const Trace&) const = default;
};

// Returns copies only, since the next call destroys the world these particles live in.
Trace Explosion(ParticleTest& test, std::uint64_t seed) {
    auto& rocks = test.Make(seed);
    rocks.maxParticles = 60;
    rocks.rate = 500;
    // Listed out of time order. The 80 at the start already exceed the limit of 60, and the rate
    // adds up to 25 more a frame.
    rocks.bursts = {{0.2f, 200}, {0, 80}};
    rocks.lifetime = {0.3f, 0.8f};
    rocks.speed = {1, 3};
    rocks.cone = 120;
    rocks.radius = 0.5f;
    rocks.gravity = {0, -9};
    rocks.drag = 0.5f;
    Trace trace;
    for (int i = 0; i < 40; ++i) {
        test.Frames(1);
        trace.alive.push_back(rocks.particles().size());
    }
    for (const auto& p : rocks.particles())
        trace.positions.push_back(p.position);
    return trace;
}

// Relies on four vertices in a row for each particle. Their mean is the middle of the quad,
// whatever its size or rotation.
Vec2 Centre(const DrawList& list, std::size_t quad) {
    Vec2 sum(0);
    for (std::size_t i = 0; i < 4; ++i)
        sum += list.vertices()[4 * quad + i].position;
    return sum / 4.0f;
}

} // namespace

TEST_F(ParticleTest, CountStaysBoundedAndRunsRepeatFromTheSeed) {
    const Trace first = Explosion(*this, 7);
    EXPECT_EQ(*std::max_element(first.alive.begin(), first.alive.end()), 60u) << "full, never beyond";
    EXPECT_EQ(first.alive.front(), 60u) << "the burst at 0 and the rate fill it at once";
    EXPECT_EQ(Explosion(*this, 7), first);
    // Only positions are compared, as a full system can show the same counts with another seed.
    EXPECT_NE(Explosion(*this, 8).positions, first.positions);
}

TEST_F(ParticleTest, BurstsFireOnceAndParticlesLiveOutTheirLives) {
    Sprite dot;
    auto& sparks = Make();
    sparks.picture = &dot;
    sparks.looping = false;
    sparks.duration = 0.5f;
    sparks.rate = 0;
    // Equal bounds take chance out of the lifetime: particles from the burst at 0 end at 0.4 s,
    // those from 0.25 at 0.65 s.
    sparks.lifetime = {0.4f, 0.4f};
    sparks.bursts = {{0.25f, 5}, {0, 10}};
    sparks.Play();
    Frames(1);
    EXPECT_EQ(sparks.particles().size(), 10u) << "the burst at 0 comes with the first step";
    Frames(5); // 0.3 s
    EXPECT_EQ(sparks.particles().size(), 15u);
    Frames(3); // 0.45 s: the first ten are gone
    EXPECT_EQ(sparks.particles().size(), 5u);
    // Now 0.55 s have passed, beyond the duration of 0.5, but the second burst still has 0.1 s to
    // live. Playing and visible are therefore separate answers.
    Frames(2);
    EXPECT_FALSE(sparks.isPlaying()) << "a cycle that does not loop ends";
    EXPECT_TRUE(sparks.Visible());
    Frames(6);
    EXPECT_EQ(sparks.particles().size(), 0u);
    EXPECT_FALSE(sparks.IsAlive());
    EXPECT_FALSE(sparks.Visible()) << "nothing to draw once none are alive";
}

TEST_F(ParticleTest, DrawsOneBatchThatFollowsTheObjectOnlyInLocalSpace) {
    Sprite dot;
    dot.atlas = 3;
    dot.size = {8, 8};
    for (auto space : {ParticleSystem::Space::World, ParticleSystem::Space::Local}) {
        auto& coins = Make(); // at x = 2
        coins.space = space;
        coins.rate = 0;
        coins.speed = {0, 0};
        coins.material = Material::Additive;
        coins.picture = &dot;
        coins.Emit(6);
        // The point is in world space for both settings: the object stands at x = 2, yet these
        // particles are drawn at 4, not 6.
        coins.EmitAt({4, 3, 0}, 6);
        Frames(1);
        // Moved after the frame and before drawing, so only Draw can apply the shift. In world
        // space the quads stay at 2 and 4; in local space they come out at 7 and 9.
        coins.object().localPosition.x += 5;
        DrawList list;
        coins.Draw(list);
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].material, Material::Additive);
        EXPECT_EQ(list.batches()[0].texture, 3u);
        ASSERT_EQ(list.vertices().size(), 4u * 12);
        const float follow = space == ParticleSystem::Space::World ? 0 : 5;
        for (std::size_t q = 0; q < 12; ++q)
            EXPECT_NEAR(Centre(list, q).x, (q < 6 ? 2 : 4) + follow, 1e-4f) << "particle " << q;
    }
}

TEST_F(ParticleTest, StandsStillInASuspendedStage) {
    Sprite dot;
    auto& dust = Make();
    dust.picture = &dot;
    dust.rate = 0;
    dust.lifetime = {0.2f, 0.2f};
    dust.Emit(5);
    Stage& stage = world->CreateStage("mine", dust.object());
    EXPECT_TRUE(dust.Visible());
    stage.SetSuspended(true);
    // One second, five times the lifetime, so particles that aged here would be gone.
    Frames(20);
    EXPECT_EQ(dust.particles().size(), 5u);
    EXPECT_FALSE(dust.Visible());
    stage.SetSuspended(false);
    Frames(5);
    EXPECT_EQ(dust.particles().size(), 0u);
}
