/*
 * Checks how the pickaxe is steered: its torque, its speeds, mining mode, and what touches and
 * panels do to the steering and the menu bar. The torque rule is called as a plain function; the
 * other tests set fields in a loaded session and mostly step a frame or more before they read the
 * result. The tutorial step is static, and the fixture's TearDown sets it back to the finished
 * step so that a changed value does not reach the next test.
 */
#include "PickaxeFixture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/hud/MenuButtonManager.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/RotButtonManager.h"

#include <cmath>

using namespace delvari;
using PickaxeControl = delvari::testing::PickaxePlay;

TEST(PickaxeTorque, TurnsTheShortWayRound) {
    struct Case {
        float current, target, degrees;
    };
    // The difference is wrapped to the nearer way round, then turned into radians and multiplied
    // by the gain of 2. From 0 to 350 is -10 degrees, about -0.349; the two full turns in 720 drop
    // out and leave 90; from -170 to 170 is 340, so -20.
    for (Case c :
         {Case{0, 350, -10}, Case{350, 0, 10}, Case{720, 90, 90}, Case{-170, 170, -20}, Case{10, 10, 0}})
        EXPECT_NEAR(PickaxeMover::TorqueToward(c.current, c.target, 2), c.degrees * pf::Deg2Rad * 2, 1e-5)
            << c.current << " to " << c.target;
}

TEST_F(PickaxeControl, ABrokenPickaxeMovesAndTurnsSlowlyWhateverItsSpeed) {
    mover->moveToTarget = true;
    struct Case {
        float health, speedLevel, speed, gain;
    };
    // With health, speed grows evenly from 3 at level 0 to 5 at level 30, and the gain from 0.66
    // by up to 95 percent, so level 15 gives 4 and 0.66 * 1.475. At zero health the level no
    // longer matters.
    for (Case c : {Case{0, 30, 2.8f, 0.5f}, Case{0, 0, 2.8f, 0.5f}, Case{100, 0, 3, 0.66f},
                   Case{100, 30, 5, 0.66f * 1.95f}, Case{100, 15, 4, 0.66f * 1.475f}}) {
        properties->health = c.health;
        properties->speed_level = c.speedLevel;
        Ok("step 2");
        EXPECT_NEAR(mover->movingSpeed(), c.speed, 1e-5) << c.health << " health, level " << c.speedLevel;
        EXPECT_NEAR(mover->rotationSpeed(), c.gain, 1e-5) << c.health << " health, level " << c.speedLevel;
    }
}

TEST_F(PickaxeControl, TheIndicatorThreeHundredFiftyDegreesAheadTurnsThePickaxeBackTen) {
    // 350 degrees ahead is the same direction as 10 behind, so the spin must be negative.
    mover->UI_rotationPickaxe->SetRotation(mover->r->rotation() + 350);
    Ok("step 2");
    EXPECT_LT(mover->r->angularVelocity(), 0);
}

TEST_F(PickaxeControl, MiningModeWaitsForTutorialStepFour) {
    auto& toggle = Find<RotButtonManager>();
    TutorialHandler::tut_currentStep = 3;
    toggle.ToggleMiningMode();
    EXPECT_FALSE(mover->miningMode);
    TutorialHandler::tut_currentStep = 4;
    toggle.ToggleMiningMode();
    EXPECT_TRUE(mover->miningMode);
    EXPECT_TRUE(toggle.pickaxeTrail->enabled());
    // Gives the pickaxe a spin, so that the zero at the end shows that leaving mining mode stops
    // it.
    mover->r->SetAngularVelocity(90);
    toggle.ToggleMiningMode();
    EXPECT_FALSE(mover->miningMode);
    EXPECT_FALSE(toggle.pickaxeTrail->enabled());
    EXPECT_EQ(mover->r->angularVelocity(), 0);
}

TEST_F(PickaxeControl, OnlyMiningModeSlowsThePickaxeInRock) {
    // The block is centred on the pickaxe, so the two overlap from the start. The pointer pressed
    // below is needed too, as the last check shows.
    Rock(mover->r->position(), {3, 3});
    mover->moveToTarget = true;
    Ok("down 3 10 10");
    for (bool mining : {false, true}) {
        mover->miningMode = mining;
        Ok("step 2");
        EXPECT_TRUE(mover->isBlockedByCollision);
        // The pickaxe counts as blocked in both modes, but only mining cuts its speed to a tenth,
        // from 3 to 0.3.
        EXPECT_NEAR(mover->movingSpeed(), mining ? 0.3f : 3, 1e-5) << (mining ? "mining" : "not mining");
    }
    Ok("up 3");
    Ok("step 2");
    EXPECT_FALSE(mover->isBlockedByCollision) << "without a held pointer nothing blocks";
}

TEST_F(PickaxeControl, ATouchOnABarButtonNeitherSteersNorHidesTheBar) {
    auto& world = game->world();
    auto& bar = world.Create("UIPanel", mover->object().stage().root);
    mover->UIPanel = &bar;
    auto& button = world.Create("shopButton", mover->joystick->object().parent());
    auto& rect = button.Add<pf::RectTransform>();
    rect.anchoredPosition = {0, -300};
    rect.sizeDelta = {80, 80};
    // Puts the test's own button in the manager's place for the shop button, so the touch is
    // judged against a position known here.
    Find<MenuButtonManager>().shopButton = &button.Add<ButtonPressBehavior>();
    mover->moveToTarget = false;

    Ok("down 4 216 828"); // 300 canvas units of 1.2 pixels below the middle: on the button
    Ok("step 3");
    EXPECT_FALSE(mover->moveToTarget);
    EXPECT_TRUE(bar.activeSelf());
    // The same pointer slides away without lifting. At 1.2 pixels a unit the button is 96 pixels
    // high, so y = 300 is far outside it.
    Ok("move 4 216 300");
    Ok("step 1");
    EXPECT_TRUE(mover->moveToTarget) << "off the button the finger steers";
    EXPECT_FALSE(bar.activeSelf());
}

TEST_F(PickaxeControl, TheMenuBarStaysAwayWhileTheLevelUpPanelShowsAndComesBackAfter) {
    auto& levels = Find<LevelHandler>();
    levels.gemFoundAnimationOver = true;
    // Adding the whole amount for a level reaches the next one whatever XP is already there.
    levels.AddXP(levels.xpForNextLevel);
    ASSERT_TRUE(StepUntil([&] { return pf::Shown(levels.levelUp_Panel); }));
    Ok("down 3 216 300"); // the player steers on while it shows, and lets go
    Ok("step 10");
    Ok("up 3");
    int frames = 0;
    // Panel and bar are looked at in the same frame, before the next step. The limit of 600 ends
    // the loop if the panel never closes, and the last check then fails.
    for (; pf::Shown(levels.levelUp_Panel) && frames < 600; ++frames) {
        ASSERT_FALSE(pf::Shown(mover->UIPanel)) << "frame " << frames << " of the panel";
        Ok("step 1");
    }
    // Rules out a panel that the player's touch closed at once, which would leave the loop little
    // to check.
    EXPECT_GT(frames, 30) << "the panel stays up a while";
    Ok("step 2");
    EXPECT_TRUE(pf::Shown(mover->UIPanel));
}
