/*
 * Builds a small physics world with one rectangular chunk of rock and offers the tools to cut it
 * and run it forward. Cut and CutLine write the mask only; Step runs the frames in which the chunk
 * splits, rebuilds its colliders and moves its pieces. Tests therefore cut first, step, and then
 * look at the chunk or at Pieces.
 */
#pragma once
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkPolygonCollider.h"
#include "session/ground/BrkShape.h"
#include "session/ground/BrkSplitPiece.h"
#include "session/ground/BrkSplitter.h"

#include <gtest/gtest.h>

#include <memory>

namespace delvari::testing {

/// A world with physics and one chunk of rock 46 x 11 units at 10 pixels a unit, its lower left at the
/// origin, built like the scene's chunks.
struct GroundWorld : ::testing::Test {
    static constexpr int groundLayer = 10, splitLayer = 11;
    static constexpr float frame = 1 / 60.0f;

    // The order of these members matters: the world is built on the clock, and physics refers to a
    // system the world owns.
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world{clock, 7};
    pf::Physics& physics = world.AddSystem(std::make_unique<pf::Physics>());
    BrkShape disc = BrkShape::Disc(64, 0.15f);
    BrkDestructibleRenderer* chunk = nullptr;

    void SetUp() override {
        physics.NameLayer(groundLayer, "Ground");
        physics.NameLayer(splitLayer, BrkSplitPiece::layer);
        physics.SetGravity(world.sceneStage(), {0, -9.81f});
        // This static hook tells the splitter how to make a piece, so it is set before any chunk
        // can split.
        BrkDestructible::copyForSplit = BrkSplitPiece::Copy;
        chunk = &MakeChunk<BrkPolygonCollider>();
    }

    // The builder is a parameter so that the same rock can be tried with polygon or with edge
    // colliders.
    template <class Builder>
    BrkDestructibleRenderer& MakeChunk(pf::Vec3 position = {}, pf::Vec2 size = {46, 11}) {
        BrkDestructibleRenderer* made = nullptr;
        world.Build([&] {
            auto& o = world.Create("Ground");
            o.SetTag("Ground");
            o.layer = groundLayer;
            o.localPosition = position;
            made = &o.Add<BrkDestructibleRenderer>();
            // The mask is set before the collider builder and the splitter join the object. A size
            // of 46 x 11 gives 460 x 110 pixels, all solid.
            made->SetMask(int(size.x * 10), int(size.y * 10), {0, 0}, size, {255, 255, 255, 255});
            o.Add<Builder>();
            o.Add<BrkSplitter>();
        });
        return *made;
    }

    void Cut(pf::Vec2 at, float size, float alpha = 1) {
        // The layer mask takes in both rock and pieces, so a stamp also cuts pieces that have
        // already broken off.
        BrkStamp::All(world, BrkStamp::CalculateMatrix(at, pf::Vec2(size), 0), &disc,
                      pf::Color{1, 1, 1, alpha}, 1u << groundLayer | 1u << splitLayer);
    }
    /// Cuts a line of discs from `a` to `b`.
    void CutLine(pf::Vec2 a, pf::Vec2 b, float size) {
        // Discs lie about a quarter of their size apart, so the cut has no gaps: a line of 3 units
        // at size 1 takes 12 steps, 13 discs. At least one step keeps the division below valid
        // when both ends coincide.
        const int steps = std::max(1, int(glm::distance(a, b) / (size * 0.25f)));
        for (int i = 0; i <= steps; ++i)
            Cut(glm::mix(a, b, float(i) / steps), size);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Frame(frame);
    }
    std::vector<pf::Object*> Pieces() const { return world.FindAllWithTag(BrkSplitPiece::tag); }
};

} // namespace delvari::testing
