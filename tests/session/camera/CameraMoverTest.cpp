#include "session/camera/CameraMover.h"
#include "caves/CaveHandler.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "save/SaveFileHandler.h"
#include "session/ground/GroundInstantiator.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <gtest/gtest.h>

using namespace delvari;

namespace {

pf::Object& Hidden(pf::Object& o) {
    o.SetActive(false);
    return o;
}

/// A camera rig, a pickaxe and its properties in a world that runs one physics step a frame. The parts the
/// rig asks about stand on a hidden object, where they keep still.
struct CameraRig : ::testing::Test {
    static constexpr float step = 0.02f;
    pf::ManualClock clock{pf::WallTime{}};
    pf::World world{clock, 1};
    pf::Object& rig = world.Create("CameraRig");
    CameraMover& mover = rig.Add<CameraMover>();
    pf::Object& pickaxe = world.Create("Pickaxe");
    pf::Object& parts = Hidden(world.Create("Parts"));
    PickaxePropertiesHandler& properties = parts.Add<PickaxePropertiesHandler>();
    TreasureHuntHandler& treasure = parts.Add<TreasureHuntHandler>();

    CameraRig() {
        mover.pickaxe = &pickaxe;
        mover.pickaxeProperties = &properties;
        mover.groundHandler = &parts.Add<GroundInstantiator>();
        mover.fileAccess = &parts.Add<SaveFileHandler>();
        mover.caveComponent = &parts.Add<CaveHandler>();
        mover.tutHandler = &parts.Add<TutorialHandler>();
        mover.treasureHandler = &treasure;
        treasure.panel_treasureFound = &world.Create("TreasureFound", &parts);
        mover.barrier = &world.Create("barrier");
        properties.health = 100;
    }
    void Frames(int n, float dt = step) {
        for (int i = 0; i < n; ++i)
            world.Frame(dt);
    }
    float CameraX() const { return rig.position().x; }
};

} // namespace

TEST_F(CameraRig, FollowsOutsideTheDeadZoneWithAStepEasedTowardThePickaxesPace) {
    struct Case {
        float ahead, health, speedLevel, target;
    };
    const Case cases[] = {
        {0.6f, 100, 30, 0},     // inside the dead zone
        {0.7f, 100, 1, 0.06f},  // the slowest pickaxe
        {0.7f, 0, 30, 0.06f},   // out of health: as slow as the slowest
        {0.7f, 100, 30, 0.13f}, // the fastest
        {0.7f, 100, 15.5f, 0.095f},
    };
    for (const auto& c : cases) {
        rig.localPosition.x = 10;
        mover.fastTravelVar = 0;
        pickaxe.localPosition.x = 10 + c.ahead;
        properties.health = c.health;
        properties.speed_level = c.speedLevel;
        Frames(1);
        EXPECT_NEAR(CameraX() - 10, c.target * mover.lerpSpeed, 1e-5f)
            << c.ahead << " ahead, " << c.speedLevel;
        EXPECT_EQ(mover.movingCameraRight, c.target > 0);
    }
}

TEST_F(CameraRig, BackwardFollowStopsAtTheStartOfTheGroundAndNothingTakesItFurtherLeft) {
    rig.localPosition.x = 3;
    pickaxe.localPosition.x = -8;
    float lowest = CameraX();
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        lowest = std::min(lowest, CameraX());
    }
    EXPECT_EQ(CameraX(), 0);
    EXPECT_GE(lowest, 0);
    rig.localPosition.x = -2; // as a rescue leaves it
    Frames(1);
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(CameraRig, AHoldStopsTheCameraAndKeepsTheEasedStepForTheNextMove) {
    pickaxe.localPosition.x = 5;
    Frames(10);
    const float eased = mover.fastTravelVar;
    ASSERT_GT(eased, 0);
    mover.forbidMovingCamera_homeBaseSessionCoinCollection = true;
    const float held = CameraX();
    Frames(10);
    EXPECT_EQ(CameraX(), held);
    EXPECT_EQ(mover.fastTravelVar, eased);
}

TEST_F(CameraRig, TheBarrierFollowsTheHomeBase) {
    auto& barrier = world.Create("barrier");
    barrier.localPosition = {0, 2, 3};
    mover.barrier = &barrier;
    mover.homeBasePosition.x = 50;
    Frames(1);
    EXPECT_EQ(barrier.position(), pf::Vec3(40, 2, 3));
    EXPECT_TRUE(mover.BehindBarrier(pickaxe));
    pickaxe.localPosition.x = 41;
    EXPECT_FALSE(mover.BehindBarrier(pickaxe));
}

TEST_F(CameraRig, HyperTravelIsCappedFarOffEndsWithinTheThresholdAndLetsThePickaxeGo) {
    world.AddSystem(std::make_unique<pf::Physics>());
    auto& body = pickaxe.Add<pf::Rigidbody>();
    body.SetSimulated(false);
    auto& caves = world.Create("Caves").Add<CaveHandler>();
    auto& cavesMenu = world.Create("CavesPanel"); // closed: the handler's frame reads nothing more
    cavesMenu.SetActive(false);
    caves.cavePanel = &cavesMenu;
    caves.changingCaves = true;
    mover.caveComponent = &caves;
    pickaxe.localPosition.x = 30;
    mover.hyperTravel = true;
    Frames(50); // one second, all of it more than 10 units away: capped at 10 a second
    EXPECT_NEAR(CameraX(), 10, 1e-3f);
    EXPECT_TRUE(mover.hyperTravel);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 500 && mover.hyperTravel; ++i)
            Frames(1);
        return !mover.hyperTravel;
    }());
    EXPECT_LE(30 - CameraX(), mover.distanceThreshold);
    EXPECT_GT(30 - CameraX(), mover.distanceThreshold - 10 * step);
    EXPECT_TRUE(body.simulated());
    EXPECT_FALSE(caves.changingCaves);
}

TEST_F(CameraRig, TheFollowGlidesBetweenStepsWithNoFrameStandingStill) {
    // At 60 frames a second and 50 steps, a camera drawn only at its steps would stand still one frame
    // in six. Drawn between its steps it moves every frame by about the same amount.
    constexpr float pickaxeSpeed = 4; // faster than the camera, which stays behind at its full step
    pickaxe.localPosition.x = 0.7f;
    std::vector<float> moves;
    float last = rig.DrawAffine().t.x;
    for (int i = 0; i < 240; ++i) {
        pickaxe.localPosition.x += pickaxeSpeed / 60;
        Frames(1, 1.0f / 60);
        const float drawn = rig.DrawAffine().t.x;
        if (i >= 180) moves.push_back(drawn - last);
        last = drawn;
    }
    const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
    EXPECT_GT(*least, 0);
    EXPECT_LT(*most / *least, 1.5f);
}
