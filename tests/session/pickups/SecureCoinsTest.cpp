#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickups/GemValueContainer.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari::testing {
namespace {

using SecureCoins = Dive;

/// The seventh gem a player ever takes brings the lesson on securing coins: a panel that holds play until
/// its button is pressed, and that no later gem brings again.
TEST_F(SecureCoins, TheSeventhGemTeachesItOnceAndPlayWaitsMeanwhile) {
    auto& menus = Find<MenuScreenActivationDetector>();
    auto& records = Find<CaveHandler>().activeGemData_byCave;
    ASSERT_GE(records.size(), 2u);
    Find<StatisticsHandler>().stats_totalGemsCollected = 6;
    // Two gems laid in the open cavern beside the start, one after the other.
    const pf::Vec2 inTheOpen{0.3f, 0.4f};
    auto collect = [&](pf::Object& gem) {
        gem.SetPosition({inTheOpen.x, inTheOpen.y, 0});
        pf::Physics::Of(game->world())->SyncTransforms(gem.stage());
        return Steer([&] { return inTheOpen; }, false,
                     [&] { return !gem.Get<GemValueContainer>()->collectable(); }, 3);
    };

    ASSERT_TRUE(collect(*records[0]._object));
    Ok("step 1");
    ASSERT_TRUE(Shown(menus.panel_howToSecureCoins));
    EXPECT_TRUE(Ok("state")["menu"].get<bool>());
    const pf::Vec2 at(pickaxe->position());
    Steer([] { return pf::Vec2{3, 0}; }, false, [] { return false; }, 0.5f);
    EXPECT_LT(glm::distance(pf::Vec2(pickaxe->position()), at), 0.01f) << "play waits for the lesson";

    Ok("tap close");
    Ok("step 20");
    EXPECT_FALSE(Shown(menus.panel_howToSecureCoins));
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());

    Teleport({-0.419f, 0});
    ASSERT_TRUE(collect(*records[1]._object));
    Ok("step 30");
    EXPECT_EQ(Find<StatisticsHandler>().stats_totalGemsCollected, 8);
    EXPECT_FALSE(Shown(menus.panel_howToSecureCoins)) << "once is enough";
}

} // namespace
} // namespace delvari::testing
