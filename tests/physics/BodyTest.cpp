/*
 * Runs rigid bodies through the fixture's stepped world and checks that pose, velocity, mass and
 * shape stay in agreement between an object and its body. A test builds objects with Make or Ball,
 * changes one side of the link, runs Steps, then reads the other side. With 0.02 s to a step, the
 * expected distances are speed times steps times 0.02. Changes made directly on a body can be read
 * back at once, while moved transforms and destroyed components need a step first.
 */
#include "physics/Fixture.h"

using namespace pf;
using namespace pf::test;

using BodyTest = PhysicsTest;

TEST_F(BodyTest, MovingBodiesAreDrawnBetweenStepsAndStaticOnesAreNot) {
    const struct {
        BodyType type;
        bool interpolates;
    } cases[] = {{BodyType::Dynamic, true}, {BodyType::Kinematic, true}, {BodyType::Static, false}};
    for (auto [type, interpolates] : cases) {
        Rigidbody& body = Ball("body", {0, 0}, type);
        EXPECT_EQ(body.object().interpolate, interpolates) << static_cast<int>(type);
    }
    Object& wall = Make("wall");
    wall.Add<BoxCollider>();
    EXPECT_FALSE(wall.interpolate);
    Rigidbody& body = Ball("turned", {0, 0});
    // The type changes after the body was built as dynamic, so the flag has to follow later
    // changes and not just the type given at creation.
    body.SetBodyType(BodyType::Static);
    EXPECT_FALSE(body.object().interpolate);
}

TEST_F(BodyTest, TheBodyWritesItsPoseToTheObjectUnderAParent) {
    Object& cart = Make("cart", {10, 0});
    cart.SetRotation(90);
    Object& wheel = Make("wheel", {10, 0}, &cart);
    auto& body = wheel.Add<Rigidbody>();
    wheel.Add<CircleCollider>();
    // Over ten steps, 0.2 s, this speed gives 0.2 along world x, and 90 degrees a second gives 18,
    // added to the 90 the wheel has from the cart. Damping is zeroed first, as it would eat into
    // those 18.
    body.SetVelocity({1, 0});
    body.SetAngularDamping(0);
    body.SetAngularVelocity(90);
    Steps(10);
    EXPECT_TRUE(Near(Vec2(wheel.position()), {10.2f, 0}, 1e-4f));
    EXPECT_NEAR(wheel.rotation(), 90 + 18, 1e-3);
    // The world offset from the cart is (0.2, 0); turned back by the cart's 90 degrees it becomes
    // (0, -0.2).
    EXPECT_TRUE(Near(Vec2(wheel.localPosition), {0, -0.2f}, 1e-4f)) << "in the turned parent's own space";
}

TEST_F(BodyTest, MovingTheObjectMovesTheBodyKeepingItsVelocity) {
    Rigidbody& body = Ball("ball", {0, 0});
    body.SetVelocity({1, 0});
    Steps(1);
    body.object().SetPosition({5, 5, 0});
    // The step takes over the new place first and then advances from it: 5 + 1 * 0.02 = 5.02.
    Steps(1);
    EXPECT_TRUE(Near(body.position(), {5.02f, 5}, 1e-4f));
    EXPECT_TRUE(Near(body.velocity(), {1, 0}, 1e-4f));

    // No step runs between this and the checks, so the pose has to come straight from the body.
    body.Teleport({-3, 0}, 45);
    EXPECT_EQ(body.position(), Vec2(-3, 0)) << "a teleport is at once";
    EXPECT_FLOAT_EQ(body.rotation(), 45);
    EXPECT_FALSE(body.object().previousPose) << "and is not drawn as a sweep";
}

TEST_F(BodyTest, ASuspendedStageStandsStill) {
    Object& popup = world.Create("popup");
    // The popup is the stage's root, so the card created under it is simulated there, apart from
    // the ball in the scene's stage.
    Stage& stage = world.CreateStage("popup", popup);
    physics.SetGravity(stage, {0, -10});
    Object& card = Make("card", {0, 0}, &popup);
    auto& falling = card.Add<Rigidbody>();
    card.Add<CircleCollider>();
    Rigidbody& rolling = Ball("ball", {5, 0});
    rolling.SetVelocity({1, 0});
    EXPECT_EQ(physics.gravity(world.sceneStage()), Vec2(0))
        << "each stage has its own gravity, none at first";

    Steps(5);
    float cardY = card.position().y;
    EXPECT_LT(cardY, 0);
    stage.SetSuspended(true);
    Steps(5);
    EXPECT_EQ(card.position().y, cardY);
    EXPECT_EQ(falling.position().y, cardY);
    // Ten steps have run for the ball, five of them while the popup stood still: 5 + 10 * 0.02 =
    // 5.2.
    EXPECT_NEAR(rolling.position().x, 5.2f, 1e-4) << "the scene's own stage runs on";
    stage.SetSuspended(false);
    Steps(1);
    EXPECT_LT(card.position().y, cardY);

    rolling.object().SetParent(&popup); // moved into the stage, it goes into the stage's simulation
    stage.SetSuspended(true);
    Vec2 rolledTo = rolling.position();
    Steps(3);
    EXPECT_EQ(rolling.position(), rolledTo);
    // Destruction takes effect at the end of a frame, so frames must run before the count. The
    // stage goes with its root and the scene's own is left.
    world.Destroy(&popup);
    Steps(2);
    EXPECT_EQ(world.stages().size(), 1u);
}

TEST_F(BodyTest, AReloadedSceneSimulatesAfresh) {
    std::vector<Rigidbody*> balls;
    // Runs once for each load and adds a ball each time. After the reload only the last pointer
    // may be followed; the first ball went with the old scene.
    world.RegisterScene("mine", [&](World&) {
        physics.SetGravity(world.sceneStage(), {0, -10});
        Make("ground").Add<BoxCollider>(Vec2(10, 1));
        balls.push_back(&Ball("ball", {0, 2}));
    });
    world.LoadScene("mine");
    // Five steps are 0.1 s, a drop of about 0.05 out of a gap of 1, so the first ball is gone
    // before it lands and the single hit in the log is the second ball's.
    Steps(5);
    world.LoadSceneAsync("mine");
    Steps(60);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_NEAR(balls.back()->position().y, 1, 0.05) << "it fell and came to rest on the new ground";
    EXPECT_EQ(Count("ball hits ground"), 1);
}

TEST_F(BodyTest, MovePositionArrivesInOneStepAndLeavesTheVelocityAsItWas) {
    Rigidbody& lift = Ball("lift", {0, 0}, BodyType::Kinematic);
    Rigidbody& crate = Ball("crate", {1.2f, 0});
    // One unit in a single step amounts to 50 units a second, yet the velocity read afterwards
    // must be zero, or the lift would drift on in the later steps.
    lift.MovePosition({1, 0});
    lift.MoveRotation(30);
    Steps(1);
    EXPECT_TRUE(Near(lift.position(), {1, 0}, 1e-4f));
    EXPECT_NEAR(lift.rotation(), 30, 1e-3);
    EXPECT_EQ(lift.velocity(), Vec2(0));
    Steps(2);
    EXPECT_GT(crate.position().x, 1.5f) << "swept into, the crate was pushed away";
}

TEST_F(BodyTest, FrozenAxesHoldAgainstGravityImpactsAndSpin) {
    physics.SetGravity(world.sceneStage(), {0, -10});
    Rigidbody& sliding = Ball("sliding", {0, 0});
    sliding.SetConstraints({.freezeRotation = true, .freezePositionX = true});
    sliding.SetVelocity({3, 0});
    // Without the frozen rotation this impulse would set the ball spinning; the check below
    // expects an angle of exactly 0.
    sliding.AddTorque(50, ForceMode::Impulse);
    Rigidbody& hanging = Ball("hanging", {3, 0});
    hanging.SetConstraints({.freezePositionY = true});
    Rigidbody& bullet = Ball("bullet", {1.5f, 0});
    // The gap is 3 - 1.5 - 2 * 0.5 = 0.5, closed in about 0.1 s. The bullet falls only some 0.05
    // meanwhile, so the blow is nearly level.
    bullet.SetVelocity({5, 0}); // hits `hanging` from the side
    Steps(25);
    EXPECT_NEAR(sliding.position().x, 0, 1e-3);
    EXPECT_LT(sliding.position().y, -1);
    EXPECT_EQ(sliding.rotation(), 0);
    EXPECT_NEAR(hanging.position().y, 0, 1e-2) << "held up on its rail";
    EXPECT_GT(hanging.position().x, 3.2f) << "but free along it";
}

TEST_F(BodyTest, MassComesFromDensityUnlessSet) {
    Object& o = Make("crate");
    auto& body = o.Add<Rigidbody>();
    auto& box = o.Add<BoxCollider>(Vec2(2, 1));
    box.SetDensity(2);
    // Area 2 * 1 times density 2. The inertia below is that of a solid box, m * (w * w + h * h) /
    // 12, about 1.67.
    EXPECT_NEAR(body.mass(), 4, 1e-3);
    float inertia = body.inertia();
    EXPECT_NEAR(inertia, 4 * (4 + 1) / 12.0f, 0.02f);

    body.SetMass(8);
    EXPECT_FLOAT_EQ(body.mass(), 8);
    EXPECT_NEAR(body.inertia(), 2 * inertia, 1e-3) << "the same shape, twice as heavy";
    body.SetCenterOfMass({0.5f, 0});
    EXPECT_EQ(body.centerOfMass(), Vec2(0.5f, 0));
    o.Add<CircleCollider>(0.5f, Vec2(3, 0));
    EXPECT_FLOAT_EQ(body.mass(), 8) << "a set mass stays when shapes change";
    body.UseAutomaticMass();
    // Back to the sum over the shapes: the box's 4 and the new circle's area at density 1, about
    // 4.79 together.
    EXPECT_NEAR(body.mass(), 4 + Pi * 0.25f, 1e-3);
}

TEST_F(BodyTest, CollidersJoinTheNearestBodyAboveAndLeaveItWhenItGoes) {
    Object& cart = Make("cart");
    Object& crate = Make("crate", {0, 1}, &cart);
    auto& box = crate.Add<BoxCollider>();
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "a static body of its own";
    auto& cartBody = cart.Add<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &cartBody) << "adopted by the new body above";
    EXPECT_NEAR(cartBody.centerOfMass().y, 1, 1e-4) << "its shape sits where its object is";
    auto& crateBody = crate.Add<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &crateBody);
    // The component goes at the end of the frame, hence the step. The box then falls back to the
    // next body up the hierarchy, keeping a single shape.
    world.Destroy(&crateBody);
    Steps(1);
    EXPECT_EQ(box.attachedRigidbody(), &cartBody);
    EXPECT_EQ(box.shapeCount(), 1u);
}

TEST_F(BodyTest, ShapesTakeTheScaleTheyAreBuiltWith) {
    Object& frame = Make("frame");
    frame.localScale = {2, 3, 1};
    Object& o = Make("box", {0, 0}, &frame);
    auto& box = o.Add<BoxCollider>(Vec2(1), Vec2(1, 0));
    auto& circle = o.Add<CircleCollider>(0.5f);
    const float skin = 0.01f; // the solver's polygon radius
    // The 1 by 1 box takes the frame's scale of 2 by 3, plus the skin on both sides. The circle's
    // radius becomes 0.5 * 3 = 1.5, and no skin is added to it.
    EXPECT_TRUE(Near(box.bounds().size(), Vec2(2, 3) + 2 * skin, 1e-4f));
    EXPECT_TRUE(Near(box.bounds().center(), {2, 0}, 1e-4f)) << "the offset is scaled too";
    EXPECT_TRUE(Near(circle.bounds().size(), {3, 3}, 1e-4f)) << "round, by the larger scale";

    // Writing the scale alone does not rebuild shapes; code that rescales an object has to call
    // Refresh on its colliders.
    frame.localScale = {1, 1, 1};
    EXPECT_TRUE(Near(box.bounds().size(), Vec2(2, 3) + 2 * skin, 1e-4f)) << "until refreshed";
    box.Refresh();
    EXPECT_TRUE(Near(box.bounds().size(), Vec2(1, 1) + 2 * skin, 1e-4f));
}
