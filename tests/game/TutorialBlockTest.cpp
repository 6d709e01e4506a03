/*
 * Holds one finger on the joystick while a panel is shown and hidden again, comparing the
 * pickaxe's y while steering, blocked and released.
 */
#include "Play.h"

#include "session/tutorial/TutorialHandler.h"

using Blocked = delvari::testing::Play;

TEST_F(Blocked, ThePickaxeStopsWhenTheTutorialBlocksMovingEvenWhileTheFingerSteers) {
    Launch();
    FinishLoading();
    std::vector<float> rect;
    const auto controls = Ok("ui")["controls"];
    for (auto& control : controls)
        if (control["name"] == "joystick") rect = control["rect"].get<std::vector<float>>();
    // Stays empty if no control is named joystick; stops before the indexing below.
    ASSERT_EQ(rect.size(), 4u);
    const float cx = rect[0] + rect[2] / 2, cy = rect[1] + rect[3] / 2;
    Ok("down 4 " + std::to_string(cx) + " " + std::to_string(cy));
    // Straight up from the centre to the rectangle's edge: for {20, 600, 100, 100}, from (70, 650)
    // to (70, 600).
    Ok("move 4 " + std::to_string(cx) + " " + std::to_string(rect[1]));
    Ok("step 10");
    const float steered = Ok("state")["y"].get<float>();

    // The new-cave prompt holds a finished tutorial's pickaxe.
    auto& prompt = *Find<delvari::TutorialHandler>().tut_newCaveUnlocked_panel;
    prompt.SetActive(true);
    Ok("step 2");
    EXPECT_TRUE(delvari::TutorialHandler::tut_blockMoving);
    // Read after the two steps, so movement before the block took hold is not counted.
    const float blocked = Ok("state")["y"].get<float>();
    Ok("step 30");
    EXPECT_NEAR(Ok("state")["y"].get<float>(), blocked, 1e-3f) << "already steering, and still it stands";
    prompt.SetActive(false);
    // No new touch is sent: finger 4, still down, must resume the steering.
    Ok("step 30");
    EXPECT_GT(Ok("state")["y"].get<float>(), steered) << "moves on once released";
    Ok("up 4");
}
