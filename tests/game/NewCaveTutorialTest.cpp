#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari::testing {
namespace {

using NewCave = Dive;

/// The level-up that brings the second cave in reach shows its prompt once the level-up panel has gone;
/// its button brings the player home, opens the caves with a hand over the new one, and that cave can be
/// bought and entered by touch from there.
TEST_F(NewCave, TheLevelOfTheSecondCavePointsThePlayerAtIt) {
    auto& levels = Find<LevelHandler>();
    auto& tut = Find<TutorialHandler>();
    auto& caves = Find<CaveHandler>();
    Teleport({12, 0});
    levels.SetPlayerLevel(3);
    levels.gemFoundAnimationOver = true;
    levels.AddXP(levels.xpForNextLevel);
    ASSERT_TRUE(StepUntil([&] { return Shown(levels.levelUp_Panel); }, 300));
    EXPECT_FALSE(tut.NewCavePromptShown()) << "not over the level-up panel";
    ASSERT_TRUE(StepUntil([&] { return tut.NewCavePromptShown(); }, 1200));
    EXPECT_FALSE(Shown(levels.levelUp_Panel));
    EXPECT_TRUE(TutorialHandler::tut_blockMoving);
    EXPECT_TRUE(Shown(tut.shadowNewCave));
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the prompt holds play as a menu does";
    const float air = oxygen->oxygen;
    Seconds(1);
    EXPECT_EQ(oxygen->oxygen, air) << "the air holds while the player reads";

    const int banked = coins->coins();
    Ok("tap tutorialCavesButton");
    Ok("step 30");
    EXPECT_FALSE(tut.NewCavePromptShown());
    EXPECT_FALSE(TutorialHandler::tut_blockMoving);
    EXPECT_EQ(coins->coins(), banked + 1) << "a coin for listening";
    EXPECT_NEAR(pickaxe->position().x, base->HomeBasePosition().x + 1, 0.2f) << "back beside the base";
    EXPECT_TRUE(Shown(caves.cavePanel)) << "the caves are open";
    EXPECT_TRUE(tut.NewCaveMenuShown()) << "with the hand over the new cave";

    Ok("tap unlockCaveButton_1");
    Ok("step 20");
    Ok("tap confirmCaveUnlockButton");
    Ok("step 20");
    EXPECT_TRUE(Shown(caves.cavePanel));
    Teleport({12, 0}); // the pointer lets the cave change from anywhere
    Ok("tap caveButton_1");
    ASSERT_TRUE(
        StepUntil([&] { return caves.currentCave == 1 && !Ok("state")["loading"].get<bool>(); }, 1200));
    EXPECT_FALSE(tut.NewCaveMenuShown()) << "the cave change ends the pointer";
}

/// The prompt's button puts the pickaxe beside the base, wherever the base was set down: in untouched rock
/// it is given room there, as everywhere the pickaxe is put, and can be steered on.
TEST_F(NewCave, ThePickaxePutBesideABaseSetDownInRockCanMoveOn) {
    auto& levels = Find<LevelHandler>();
    auto& tut = Find<TutorialHandler>();
    const pf::Vec3 home = base->HomeBasePosition();
    base->SpawnHB({home.x + 30, home.y, home.z});
    Teleport({home.x + 30, home.y});
    levels.SetPlayerLevel(3);
    levels.gemFoundAnimationOver = true;
    levels.AddXP(levels.xpForNextLevel);
    ASSERT_TRUE(StepUntil([&] { return tut.NewCavePromptShown(); }, 1500));
    Ok("tap tutorialCavesButton");
    Ok("step 30");
    Ok("tap closeCavesButton");
    Ok("step 30");
    const pf::Vec2 beside(pickaxe->position());
    EXPECT_NEAR(beside.x, base->HomeBasePosition().x + 1, 0.2f);
    for (const pf::Vec2 side : {pf::Vec2(0), pf::Vec2(0.4f, 0), pf::Vec2(0, 0.4f), pf::Vec2(0, -0.4f)})
        EXPECT_TRUE(Clear(beside + side)) << "room around the pickaxe, at " << side.x << "," << side.y;
    Steer([&] { return pf::Vec2(base->HomeBasePosition()); }, false, [] { return false; }, 1);
    EXPECT_GT(glm::length(pf::Vec2(pickaxe->position()) - beside), 0.5f) << "steered back to the base";
}

} // namespace
} // namespace delvari::testing
