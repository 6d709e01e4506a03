#include "DiveFixture.h"

#include "session/ground/GroundInstantiator.h"
#include "session/tnt/TNTHandler.h"

namespace delvari::testing {
namespace {

using Placing = Dive;

/// Setting down the home base or a TNT takes the player's taps: meanwhile the thumb on the joystick does
/// not move the pickaxe, the air holds and the menu bar stays away, until the placing is cancelled.
TEST_F(Placing, HoldsThePickaxeTheAirAndTheMenuBarUntilItEnds) {
    auto& tnt = Find<TNTHandler>();
    struct Case {
        const char* what;
        std::vector<std::string> start;
        const char* cancel;
        std::function<bool()> placing;
    };
    const Case cases[] = {
        {"the home base",
         {"tap shopButton", "step 30", "tap moveBaseButton"},
         "cancelPlacingButton",
         [&] { return base->placingHB; }},
        {"a TNT", {"tap tntButton"}, "cancelTNTButton", [&] { return tnt.placingTNT; }},
    };
    // A tunnel away from the base, as if dug.
    for (float x = 3; x <= 7; x += 0.5f)
        Find<GroundInstantiator>().StampPocket({x, 0});
    Ok("step 2");
    const pf::Vec2 open{4, 0};
    ASSERT_TRUE(Clear(open) && Clear({5, 0}));
    for (const Case& c : cases) {
        Teleport(open);
        ASSERT_FALSE(session->PickaxeIsInHomeBase());
        ASSERT_TRUE(StepUntil([&] { return OnScreen("shopButton"); }, 120)) << c.what;
        for (const auto& command : c.start)
            Ok(command);
        Ok("step 1");
        ASSERT_TRUE(c.placing()) << c.what;
        const float air = oxygen->oxygen;
        const pf::Vec2 from(pickaxe->position());
        // Along the tunnel, a little up: a thumb straight to the side would leave the stick.
        Steer([] { return pf::Vec2{6, 0.3f}; }, false, [] { return false; }, 1);
        Seconds(1);
        EXPECT_LT(glm::distance(pf::Vec2(pickaxe->position()), from), 0.01f) << c.what;
        EXPECT_EQ(oxygen->oxygen, air) << c.what;
        EXPECT_FALSE(OnScreen("shopButton")) << c.what << ": the bar stays away";

        Ok(std::string("tap ") + c.cancel);
        Ok("step 1");
        EXPECT_FALSE(c.placing()) << c.what;
        EXPECT_TRUE(StepUntil([&] { return OnScreen("shopButton"); }, 60)) << c.what;
        const pf::Vec2 still(pickaxe->position());
        Steer([] { return pf::Vec2{6, 0.3f}; }, false, [] { return false; }, 1);
        EXPECT_GT(glm::distance(pf::Vec2(pickaxe->position()), still), 1) << c.what << ": it moves again";
        EXPECT_LT(oxygen->oxygen, air) << c.what << ": the air drains again";
    }
}

} // namespace
} // namespace delvari::testing
