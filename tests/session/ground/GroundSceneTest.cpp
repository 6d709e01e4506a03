/*
 * Launches the real game scene and probes the starting chunk through physics queries: open space
 * round the home base and the start, rock round that, and nothing above the chunk's top.
 */
#include "game/Play.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "session/ground/BrkDestructibleRenderer.h"
#include "session/ground/BrkPolygonCollider.h"

namespace delvari::testing {
namespace {

using GroundScene = Play;

TEST_F(GroundScene, TheStartingChunkIsSolidRockWithARoomForTheHomeBaseAndTheStart) {
    Launch();
    FinishLoading();
    auto& world = game->world();
    pf::Object* chunk = nullptr;
    // Several objects may carry the tag, so the name picks the starting chunk.
    for (auto* o : world.FindAllWithTag("Ground"))
        if (o->name.find("starting") != std::string::npos) chunk = o;
    ASSERT_NE(chunk, nullptr);
    auto& rock = *chunk->Get<BrkDestructibleRenderer>();
    EXPECT_EQ(rock.rock, "caves/rock_dirt");
    EXPECT_GT(chunk->Get<BrkPolygonCollider>()->Colliders().size(), 100u);

    auto& physics = *pf::Physics::Of(world);
    // Queries are limited to the Ground layer, so that colliders on other layers neither fill the
    // room nor pass for rock.
    const auto ground = physics.MaskOf({"Ground"});
    // The two open circles have radius 0.6 and centres one unit apart, so they overlap, and
    // finding both empty proves one connected room.
    const auto& stage = chunk->stage();
    // A pocket of at least 1.2 units round each, and rock all round the cavern.
    for (const pf::Vec2 open : {pf::Vec2(-1.419f, 0), pf::Vec2(-0.419f, 0)})
        EXPECT_TRUE(physics.OverlapCircle(stage, open, 0.6f, ground).empty()) << open.x;
    for (const pf::Vec2 solid : {pf::Vec2(5, 0), pf::Vec2(-6, 0), pf::Vec2(-1, 3.5f), pf::Vec2(-1, -3.5f)})
        EXPECT_NE(physics.OverlapPoint(stage, solid, ground), nullptr) << solid.x << ", " << solid.y;
    EXPECT_EQ(physics.OverlapPoint(stage, {10, 5.8f}, ground), nullptr) << "the rock ends at 5.5";
}

} // namespace
} // namespace delvari::testing
