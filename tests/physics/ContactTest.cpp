/*
 * Checks when contact messages are sent, to whom and with what data, mostly by comparing the
 * fixture's shared log with expected lines. A touch is found by a simulation step and told after
 * it, while hiding an object, disabling a collider or stopping a body ends its touches inside that
 * very call. Several tests clear the log midway, so a later count covers just what followed.
 * Touches are counted between colliders, however many shapes these are made of.
 */
#include "physics/Fixture.h"

#include <functional>

using namespace pf;
using namespace pf::test;

namespace {

using ContactTest = PhysicsTest;

// A static trigger over a ball: the two overlap from the first step.
struct Overlap {
    // Both are owned by the test's world, so neither reference may be used after its object is
    // destroyed.
    Rigidbody& miner;
    Object& gem;
};

// The gem's box spans -0.3 to 0.7 and the ball -0.5 to 0.5. Without gravity they stay overlapped,
// so an exit can come only from what the test does.
Overlap MinerOverGem(PhysicsTest& t) {
    Rigidbody& miner = t.Ball("miner", {0, 0});
    Object& gem = t.Make("gem", {0.2f, 0});
    gem.Add<BoxCollider>(Vec2(1)).SetTrigger(true);
    return {miner, gem};
}

// One way of taking the gem out of play, with what the gem itself should hear of it.
struct Hiding {
    const char* name;
    std::function<void(World&, Object& gem)> hide;
    bool gemHearsIt; ///< An object on its way out hears nothing more.
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Hiding;
// failures then show the name instead of raw bytes.
void PrintTo(const Hiding& hiding, std::ostream* os) { *os << hiding.name; }

// PhysicsTest is already a Test, so just the parameter interface is mixed in; TestWithParam would
// bring in a second Test base.
class TriggerHiding : public PhysicsTest, public ::testing::WithParamInterface<Hiding> {};

} // namespace

TEST_P(TriggerHiding, ExitArrivesAtOnceOnBothSides) {
    auto [miner, gem] = MinerOverGem(*this);
    Steps(1);
    EXPECT_TRUE(Heard("miner enters gem"));
    EXPECT_TRUE(Heard("gem enters miner"));
    log.clear();

    GetParam().hide(world, gem);
    EXPECT_EQ(Count("miner leaves gem"), 1) << "told in the hiding call, before any step";
    EXPECT_EQ(Count("gem leaves miner"), GetParam().gemHearsIt ? 1 : 0);
    // The steps give the simulation a chance to report the same ending again, or a new entry;
    // neither may reach the log.
    Steps(3);
    EXPECT_EQ(Count("miner leaves gem"), 1) << "told once";
    EXPECT_FALSE(Heard("miner enters gem"));
}

// The last lambda's result becomes part of the test's name, so each Hiding name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerHiding,
    ::testing::Values(Hiding{"ObjectDeactivated", [](World&, Object& gem) { gem.SetActive(false); }, true},
                      Hiding{"ColliderDisabled",
                             [](World&, Object& gem) { gem.Get<Collider>()->SetEnabled(false); }, true},
                      Hiding{"ObjectDestroyed",
                             [](World& w, Object& gem) {
                                 w.Destroy(&gem);
                                 w.Frame(0); // destruction happens at the end of a frame
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, ShownAgainTheTriggerIsEnteredAfterTheNextStep) {
    auto [miner, gem] = MinerOverGem(*this);
    Steps(1);
    gem.SetActive(false);
    log.clear();
    // Unlike an exit, an entry is not told in the call: the overlap has to be found by a step
    // first.
    gem.SetActive(true);
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"miner enters gem", "gem enters miner"}));
}

TEST_F(ContactTest, TakingABodyOutOfTheSimulationEndsItsTouchesAtOnce) {
    physics.SetGravity(world.sceneStage(), {0, -10});
    // The top lies at -1 + 0.5 = -0.5, level with the underside of the ball, so the miner rests on
    // it from the start.
    Object& ground = Make("ground", {0, -1});
    ground.Add<BoxCollider>(Vec2(10, 1));
    auto [miner, gem] = MinerOverGem(*this);
    Steps(20);
    ASSERT_TRUE(Heard("miner hits ground"));
    ASSERT_TRUE(Heard("miner enters gem"));
    log.clear();

    miner.SetSimulated(false);
    EXPECT_EQ(Count("miner leaves gem"), 1);
    EXPECT_EQ(Count("gem leaves miner"), 1);
    EXPECT_EQ(Count("miner comes off ground"), 1);
    EXPECT_EQ(Count("ground comes off miner"), 1);
    Vec2 stoodAt = miner.position();
    Steps(5);
    EXPECT_EQ(miner.position(), stoodAt) << "out of the simulation it stands still";
    // These are the four endings checked above; the five steps out of the simulation added
    // nothing.
    EXPECT_EQ(log.size(), 4u);

    miner.SetSimulated(true);
    Steps(2);
    EXPECT_EQ(Count("miner enters gem"), 1);

    world.Destroy(&miner.object());
    Steps(1);
    // The log was not cleared since SetSimulated(false), which gave the first of these two lines;
    // the destruction gives the second.
    EXPECT_EQ(Count("gem leaves miner"), 2) << "a destroyed body's touches end too";
}

TEST_F(ContactTest, CollisionTellsEachSideTheNormalPointsAndVelocity) {
    physics.SetGravity(world.sceneStage(), {0, -10});
    Object& ground = Make("ground", {0, 0});
    auto& floor = ground.Add<BoxCollider>(Vec2(10, 1)); // top at y = 0.5
    Rigidbody& ball = Ball("ball", {1, 2});
    // Stops at the first hit, so the velocities recorded are those of the landing. The limit of
    // 100 steps, 2 s, leaves ample time for a fall of 1.
    for (int i = 0; i < 100 && Ears(ground).hits.empty(); ++i)
        Steps(1);
    ASSERT_EQ(Ears(ball.object()).hits.size(), 1u);
    ASSERT_EQ(Ears(ground).hits.size(), 1u);

    const Collision& mine = Ears(ball.object()).hits[0];
    EXPECT_EQ(mine.collider, &floor);
    EXPECT_EQ(mine.ownCollider, ball.object().Get<Collider>());
    EXPECT_EQ(mine.rigidbody, nullptr) << "the ground has no body of its own kind";
    EXPECT_NEAR(mine.normal.x, 0, 1e-4);
    EXPECT_NEAR(mine.normal.y, 1, 1e-4) << "away from the ground";
    ASSERT_GE(mine.pointCount, 1);
    EXPECT_NEAR(mine.contacts()[0].x, 1, 0.05);
    EXPECT_NEAR(mine.contacts()[0].y, 0.5, 0.05);
    // The other side's velocity minus one's own: 0 - (-4.5) for a fall of 1 at gravity 10, so
    // positive for the ball and its negative for the ground.
    EXPECT_GT(mine.relativeVelocity.y, 3) << "the ground rises towards the falling ball";

    const Collision& theirs = Ears(ground).hits[0];
    EXPECT_EQ(theirs.collider, ball.object().Get<Collider>());
    EXPECT_EQ(theirs.rigidbody, &ball);
    EXPECT_NEAR(theirs.normal.y, -1, 1e-4);
    EXPECT_FLOAT_EQ(theirs.relativeVelocity.y, -mine.relativeVelocity.y);
}

// The miner has a body but no collider of its own, so whatever it hears comes through the pick.
// The pick reaches 0.75 and the rock starts at 0.45, so they overlap at once.
TEST_F(ContactTest, AChildColliderIsHeardOnItsBodysObjectToo) {
    Object& miner = Make("miner", {0, 0});
    auto& body = miner.Add<Rigidbody>();
    Object& pick = Make("pick", {0.5f, 0}, &miner);
    auto& head = pick.Add<CircleCollider>(0.25f);
    EXPECT_EQ(head.attachedRigidbody(), &body);
    Object& rock = Make("rock", {0.7f, 0});
    rock.Add<CircleCollider>(0.25f).SetTrigger(true);
    Steps(1);
    EXPECT_TRUE(Heard("pick enters rock"));
    EXPECT_TRUE(Heard("miner enters rock"));
    EXPECT_TRUE(Heard("rock enters pick")) << "the other side names the collider, not the body";
    pick.SetActive(false);
    EXPECT_TRUE(Heard("miner leaves rock"));
}

TEST_F(ContactTest, ContactsAreToldAfterTheStepThatFollowsTheFixedUpdates) {
    auto [miner, gem] = MinerOverGem(*this);
    miner.SetVelocity({1, 0});
    Ears(miner.object()).logSteps = true;
    float xWhenTold = -1;
    struct Watch : Component {
        float* x;
        void OnTriggerEnter(Collider&) override { *x = object().position().x; }
    };
    miner.object().Add<Watch>().x = &xWhenTold;
    Steps(2);
    // Two steps but one pair of entries: the second step finds the same overlap and says nothing
    // new.
    EXPECT_EQ(log, (std::vector<std::string>{"miner steps", "miner enters gem", "gem enters miner",
                                             "miner steps"}));
    EXPECT_FLOAT_EQ(xWhenTold, 1 * Step) << "the step's pose is on the object before contacts are told";
}

TEST_F(ContactTest, ACollidersManyShapesMakeOneTouchThatSurvivesTheirReplacement) {
    physics.SetGravity(world.sceneStage(), {0, -10});
    Object& ground = Make("ground");
    // Neighbouring cells share an edge, so the surface has no gaps whatever the count. With 50
    // cells each is 0.2 wide, and a crate 1 wide rests on about five.
    auto cells = [](int count) { // a strip 10 wide with its top at y = 0
        std::vector<Path> paths;
        float width = 10.0f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            float x = -5 + width * static_cast<float>(i);
            paths.push_back({{x, -1}, {x + width, -1}, {x + width, 0}, {x, 0}});
        }
        return paths;
    };
    auto& rock = ground.Add<PolygonCollider>(cells(50));
    ASSERT_EQ(rock.shapeCount(), 50u);
    Object& crate = Make("crate", {0, 0.6f});
    auto& body = crate.Add<Rigidbody>();
    crate.Add<BoxCollider>(Vec2(1));
    Steps(60);
    EXPECT_EQ(Count("crate hits ground"), 1) << "touching five cells is one touch";
    ASSERT_TRUE(body.IsSleeping()) << "the case where the solver would not look at it again";

    // The old shapes' contacts end while new ones begin. The collider's touch must be judged after
    // the step, when the 0.25 wide cells already hold the crate, or the log would show a false
    // exit and entry.
    rock.SetPaths(cells(40)); // rebuilt in other cells, with the same surface under the crate
    Steps(30);
    EXPECT_EQ(Count("crate comes off ground"), 0);
    EXPECT_EQ(Count("crate hits ground"), 1);

    rock.SetPaths({});
    Steps(1);
    EXPECT_EQ(Count("crate comes off ground"), 1) << "with nothing left under it, after the step";
    Steps(10);
    // Eleven steps without ground are 0.22 s, a drop of about 0.25. The crate was asleep, so
    // removing the shapes must also have woken it.
    EXPECT_LT(body.position().y, 0.4f) << "and it falls, from resting at 0.5";
}

TEST_F(ContactTest, LayersDecideWhatTouchesAndALayerChangeIsFollowed) {
    physics.NameLayer(8, "Ground");
    physics.NameLayer(9, "Loot");
    physics.SetGravity(world.sceneStage(), {0, -10});
    Object& ground = Make("ground", {0, 0});
    ground.layer = physics.LayerFromName("Ground");
    ground.Add<BoxCollider>(Vec2(10, 1));
    // Set after the ground's collider exists, and the loot's layer is likewise set after its ball
    // is built, so both must still take effect before the first contact.
    physics.SetLayerCollision(8, 9, false);

    Rigidbody& loot = Ball("loot", {-2, 1.5f});
    loot.object().layer = 9;
    Rigidbody& rock = Ball("rock", {2, 1.5f});
    Steps(60);
    EXPECT_TRUE(Heard("rock hits ground"));
    EXPECT_FALSE(Heard("loot hits ground"));
    EXPECT_LT(loot.position().y, -1) << "it fell through";

    // The rock may be asleep by now, so a layer change has to end its touch and set it moving as
    // well.
    rock.object().layer = 9; // resting on the ground, it now falls through too
    Steps(60);
    EXPECT_TRUE(Heard("rock comes off ground"));
    EXPECT_LT(rock.position().y, -1);
}
