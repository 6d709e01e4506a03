#include "Play.h"

#include "drive/Bot.h"
#include "platform/input/Input.h"
#include "session/levels/LevelHandler.h"

#include <map>

using Dig = delvari::testing::Play;

TEST_F(Dig, TwoThumbsDigOnThroughStreamedChunksAndTheTunnelLeadsBack) {
    Launch();
    FinishLoading();
    auto& world = game->world();
    auto* pickaxe = world.FindWithTag("pickaxe");
    ASSERT_NE(pickaxe, nullptr);
    // No level comes, so that neither its panel nor a new cave's prompt holds the way back.
    Find<delvari::LevelHandler>().xpForNextLevel = 1 << 30;
    // The way the pickaxe came, a point every half unit onward.
    std::vector<pf::Vec2> trail{pf::Vec2(pickaxe->position())};
    delvari::Bot bot(1);
    for (int frame = 0; frame < 8 * 3600 && pickaxe->position().x < 70; ++frame) {
        bot.Act(world, game->app()->input());
        game->app()->Frame(delvari::Bot::frameSeconds);
        if (pickaxe->position().x > trail.back().x + 0.5f) trail.emplace_back(pickaxe->position());
    }
    bot.Release(game->app()->input());
    const float x = pickaxe->position().x;
    ASSERT_GE(x, 70) << "the pickaxe digs on, through the chunk seam at 46";
    EXPECT_GE(Ok("find Ground")["objects"].size(), 3u) << "chunks stream in ahead";

    // Back along the tunnel once no panel covers the thumbs (the rest go by themselves): the joystick held
    // toward the tunnel's next point behind, the head turned to lead the way.
    ASSERT_TRUE(StepUntil([&] { return game->Run("tap joystick")["ok"].get<bool>(); }, 900));
    const auto controls = Ok("ui")["controls"];
    std::map<std::string, std::vector<float>> rects;
    for (auto& control : controls)
        rects[control["name"]] = control["rect"].get<std::vector<float>>();
    ASSERT_EQ(rects["joystick"].size(), 4u);
    ASSERT_EQ(rects["rotationControl"].size(), 4u);
    const auto toward = [&](const std::vector<float>& r, pf::Vec2 direction, float reach) {
        const pf::Vec2 centre(r[0] + r[2] / 2, r[1] + r[3] / 2);
        const pf::Vec2 at = centre + pf::Vec2(direction.x, -direction.y) * r[2] * reach;
        return std::to_string(at.x) + " " + std::to_string(at.y);
    };
    for (int frame = 0; frame < 900; ++frame) {
        const pf::Vec2 at(pickaxe->position());
        while (trail.size() > 1 && trail.back().x > at.x - 0.25f)
            trail.pop_back();
        const pf::Vec2 way = glm::normalize(trail.back() - at);
        const char* verb = frame == 0 ? "down " : "move ";
        Ok(verb + std::string("7 ") + toward(rects["joystick"], way, 0.5f));
        Ok(verb + std::string("8 ") + toward(rects["rotationControl"], way, 0.35f));
        Ok("step 1");
    }
    Ok("up 7");
    Ok("up 8");
    EXPECT_LT(Ok("state")["x"].get<float>(), x - 20) << "the pickaxe flies back through its own tunnel";
}
