/*
 * Checks that reaching a checkpoint moves the home base onto it, sends the checkpoint 50 units
 * further and counts once, and that an open menu holds this back. The pickaxe is teleported onto
 * the mark and a second of frames is run for the handlers to respond.
 */
#include "DiveFixture.h"

#include "session/camera/CameraMover.h"
#include "session/hud/MenuScreenActivationDetector.h"

#include <algorithm>

using Checkpoints = delvari::testing::Dive;

TEST_F(Checkpoints, ReachingOneMovesTheBaseOntoItSendsItFiftyOnSoundsAndCountsOnce) {
    ASSERT_NEAR(base->checkpoint->position().x, 50, 1e-4f);
    Ok("sounds");
    Teleport({50, 0});
    Seconds(1);
    const auto heard = Ok("sounds")["clips"];
    EXPECT_EQ(std::count(heard.begin(), heard.end(), base->checkpointReached_audioclip), 1) << heard.dump();
    EXPECT_NEAR(base->HomeBasePosition().x, 50, 1e-4f);
    EXPECT_NEAR(base->checkpoint->position().x, 100, 1e-4f);
    EXPECT_NEAR(Find<delvari::CameraMover>().homeBasePosition.x, 50, 1e-4f) << "the barrier follows the base";
    EXPECT_TRUE(session->PickaxeIsInHomeBase());
    // The pickaxe still stands at 50 while the next checkpoint is at 100, so staying put must not
    // count again.
    Seconds(2);
    EXPECT_EQ(base->checkpointsReached, 1);
}

TEST_F(Checkpoints, NoneCountsWhileAMenuIsOpen) {
    auto& menus = Find<delvari::MenuScreenActivationDetector>();
    menus.panel_SessionFailed->SetActive(true);
    Teleport({50, 0});
    Seconds(1);
    EXPECT_EQ(base->checkpointsReached, 0);
    // The pickaxe has not moved since; closing the panel is enough for the checkpoint to count.
    menus.panel_SessionFailed->SetActive(false);
    Seconds(1);
    EXPECT_EQ(base->checkpointsReached, 1);
    EXPECT_NEAR(base->HomeBasePosition().x, 50, 1e-4f);
}
