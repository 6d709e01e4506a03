#include "Play.h"

#include <map>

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

    // Back along the tunnel once no panel is up: the joystick held to the left, the head turned to lead.
    for (int more = 0; more < 10 && Ok("state")["menu"].get<bool>(); ++more)
        Ok("play 2");
    const auto controls = Ok("ui")["controls"];
    std::map<std::string, std::vector<float>> rects;
    for (auto& control : controls)
        rects[control["name"]] = control["rect"].get<std::vector<float>>();
    const auto leftOf = [](const std::vector<float>& r) {
        return std::to_string(r[0] + r[2] * 0.15f) + " " + std::to_string(r[1] + r[3] / 2);
    };
    ASSERT_EQ(rects["joystick"].size(), 4u);
    ASSERT_EQ(rects["rotationControl"].size(), 4u);
    Ok("down 7 " + leftOf(rects["joystick"]));
    Ok("down 8 " + leftOf(rects["rotationControl"]));
    Ok("step 600");
    Ok("up 7");
    Ok("up 8");
    EXPECT_LT(Ok("state")["x"].get<float>(), x - 20) << "the pickaxe flies back through its own tunnel";
}
