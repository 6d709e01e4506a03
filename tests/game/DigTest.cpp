#include "Play.h"

using Dig = delvari::testing::Play;

TEST_F(Dig, TwoThumbsDigOnThroughStreamedChunksAndTheTunnelLeadsBack) {
    Launch();
    FinishLoading();
    float x = 0;
    for (int minute = 0; minute < 8 && x < 70; ++minute) {
        Ok("play 30");
        x = Ok("state")["x"].get<float>();
    }
    ASSERT_GE(x, 70) << "the pickaxe digs on, through the chunk seam at 46";
    EXPECT_GE(Ok("find Ground")["objects"].size(), 3u) << "chunks stream in ahead";

    // Back along the tunnel: the joystick held to the left, no turning.
    auto stick = Ok("ui")["controls"];
    std::vector<float> rect;
    for (auto& control : stick)
        if (control["name"] == "joystick") rect = control["rect"].get<std::vector<float>>();
    ASSERT_EQ(rect.size(), 4u);
    const float cx = rect[0] + rect[2] / 2, cy = rect[1] + rect[3] / 2;
    Ok("down 7 " + std::to_string(cx) + " " + std::to_string(cy));
    Ok("move 7 " + std::to_string(rect[0]) + " " + std::to_string(cy));
    Ok("step 600");
    Ok("up 7");
    EXPECT_LT(Ok("state")["x"].get<float>(), x - 20) << "the pickaxe flies back through its own tunnel";
}
