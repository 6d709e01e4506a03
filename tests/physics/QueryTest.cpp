/*
 * Checks rays and overlap tests against walls, a ball, a line and a many-celled polygon, then the
 * layer table that masks and collisions rest on. Queries skip triggers unless told to include
 * them, and an empty mask argument lets any layer through. They read the simulation and not the
 * objects, so a moved object is found at its new place only after a step or SyncTransforms.
 */
#include "physics/Fixture.h"

using namespace pf;
using namespace pf::test;

namespace {

struct QueryTest : PhysicsTest {
    // Initialised from the base class's world, which is already built by then.
    Stage& scene = world.sceneStage();

    // The wall is 1 wide and centred on x, so a ray from the left meets it at x - 0.5. The layer
    // is set before the collider is added.
    Collider& Wall(const std::string& name, float x, int layer = 0, bool trigger = false) {
        Object& o = Make(name, {x, 0});
        o.layer = layer;
        auto& box = o.Add<BoxCollider>(Vec2(1, 4));
        box.SetTrigger(trigger);
        return box;
    }
};

} // namespace

TEST_F(QueryTest, RaycastFindsTheNearestOnTheMasksLayersAndSkipsTriggersUnlessAsked) {
    Collider& mist = Wall("mist", 1, 0, true);
    Collider& near = Wall("near", 2);
    Collider& far = Wall("far", 5, 3);
    const Vec2 right(1, 0);

    auto hit = physics.Raycast(scene, {0, 0}, right, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // The wall is centred on 2, so its face is at 1.5. The mist stands nearer, at 0.5, but is a
    // trigger and is passed over.
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4) << "rays meet the outline itself, not the solver's thin skin";
    EXPECT_TRUE(Near(hit->point, {1.5f, 0}, 1e-4f));
    EXPECT_TRUE(Near(hit->normal, {-1, 0}, 1e-4f));

    // The faces lie at 0.5 for the mist, 1.5 for the near wall and 4.5 for the far one. A length
    // of 1.4 therefore stops just short, and a ray from (2, 0) starts inside the near wall and
    // goes on to the far one.
    const struct {
        const char* why;
        Vec2 origin;
        float distance;
        LayerMask mask;
        Triggers triggers;
        Collider* expected;
    } cases[] = {
        {"triggers when asked", {0, 0}, 10, {}, Triggers::Include, &mist},
        {"only the mask's layers", {0, 0}, 10, LayerMask::Of({3}), Triggers::Ignore, &far},
        {"not past its length", {0, 0}, 1.4f, {}, Triggers::Ignore, nullptr},
        {"not the shape it starts in", {2, 0}, 10, {}, Triggers::Ignore, &far},
        {"a direction of any length", {0, 0}, 10, LayerMask{}.Without(0), Triggers::Ignore, &far},
    };
    for (const auto& c : cases) {
        // The row is recognised by the first letter of its text, so no other row's text may begin
        // with an 'a'.
        auto found = physics.Raycast(scene, c.origin, c.why[0] == 'a' ? right * 7.0f : right, c.distance,
                                     c.mask, c.triggers);
        EXPECT_EQ(found ? found->collider : nullptr, c.expected) << c.why;
    }
}

TEST_F(QueryTest, RaycastAllTellsEachColliderOnceNearestFirst) {
    Collider& near = Wall("near", 2);
    Object& ground = Make("ground");
    auto& cells = ground.Add<PolygonCollider>(std::vector<Path>{{{3, -1}, {4, -1}, {4, 1}, {3, 1}},
                                                                {{4, -1}, {5, -1}, {5, 1}, {4, 1}},
                                                                {{5, -1}, {6, -1}, {6, 1}, {5, 1}}});
    ASSERT_EQ(cells.shapeCount(), 3u);
    // Cast leftwards from 10, the ray crosses three adjoining cells of one collider, which must
    // give a single hit, at x = 6. The near wall follows at 2.5, a distance of 7.5.
    auto hits = physics.RaycastAll(scene, {10, 0}, {-1, 0}, 20);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &cells);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4) << "where the ray first meets it";
    EXPECT_EQ(hits[1].collider, &near);
}

TEST_F(QueryTest, OverlapsTestTheShapesThemselves) {
    Rigidbody& ball = Ball("ball", {0, 0});
    Collider& circle = *ball.object().Get<Collider>();
    Collider& mist = Wall("mist", 3, 0, true);
    Collider& gate = Wall("gate", 5, 4);
    Object& rope = Make("rope");
    auto& line = rope.Add<EdgeCollider>(Path{{-1, -2}, {1, -2}});

    EXPECT_EQ(physics.OverlapPoint(scene, {0.3f, 0}), &circle);
    // The point is about 0.64 from the centre, beyond the radius of 0.5, though both coordinates
    // are under 0.5.
    EXPECT_EQ(physics.OverlapPoint(scene, {0.45f, 0.45f}), nullptr) << "inside its box, outside the circle";
    EXPECT_EQ(physics.OverlapPoint(scene, {3, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint(scene, {3, 0}, {}, Triggers::Include), &mist);
    EXPECT_EQ(physics.OverlapPoint(scene, {0, -2}), nullptr) << "a line has no inside";
    // The line is 0.1 from this centre, within the radius, while the ball's underside at -0.5 is
    // far out of reach.
    EXPECT_EQ(physics.OverlapCircle(scene, {0, -2.1f}, 0.2f), std::vector<Collider*>{&line});

    // The circle spans 2.4 to 5.6 and so reaches both walls; the ball ends at 0.5.
    auto around = physics.OverlapCircle(scene, {4, 0}, 1.6f, {}, Triggers::Include);
    EXPECT_EQ(around, (std::vector<Collider*>{&mist, &gate})) << "order aside, both";
    EXPECT_EQ(physics.OverlapCircle(scene, {4, 0}, 1.6f, LayerMask::Of({4})), std::vector<Collider*>{&gate});
    // The mist is the one collider of the default layer in reach, and as a trigger it is left out.
    EXPECT_TRUE(physics.OverlapCircle(scene, {4, 0}, 1.6f, physics.MaskOf({"Default"})).empty());

    ball.object().SetPosition({0, 10, 0});
    EXPECT_EQ(physics.OverlapPoint(scene, {0, 10}), nullptr)
        << "queries see bodies where the last step left them";
    // Hands the moved transform to the simulation without advancing time.
    physics.SyncTransforms(scene);
    EXPECT_EQ(physics.OverlapPoint(scene, {0, 10}), &circle);
    ball.SetSimulated(false);
    EXPECT_EQ(physics.OverlapPoint(scene, {0, 10}), nullptr) << "out of the simulation, out of sight";
}

TEST(LayerTable, NamesAndTheCollisionMatrix) {
    LayerTable layers;
    EXPECT_EQ(layers.FromName("Default"), 0);
    layers.Name(8, "Ground");
    layers.Name(10, "SplitGroundLayer");
    EXPECT_EQ(layers.FromName("Ground"), 8);
    EXPECT_EQ(layers.FromName("Nowhere"), -1);
    // The unknown name is left out of the mask; its index of -1 must not be turned into a bit.
    EXPECT_EQ(layers.MaskOf({"Ground", "SplitGroundLayer", "Nowhere"}), LayerMask::Of({8, 10}));

    EXPECT_TRUE(layers.Collide(8, 10));
    layers.SetCollision(8, 10, false);
    EXPECT_FALSE(layers.Collide(10, 8)) << "both ways";
    EXPECT_TRUE(layers.Collide(8, 8));
    // Layer 0 is "Default", so an object with such a layer collides as a default one.
    EXPECT_EQ(LayerIndex(40), 0) << "layers out of range count as the first";
}
