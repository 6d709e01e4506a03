#include "session/dive/DiveFixture.h"

#include "session/shop/ToolsBrain.h"

namespace delvari::testing {
namespace {

struct Shop : Dive {
    ToolsBrain* tools = nullptr;
    void SetUp() override {
        Dive::SetUp();
        tools = &Find<ToolsBrain>();
    }
};

TEST_F(Shop, APermanentToolIsBoughtByTouchAndSwitchedOnAndOff) {
    coins->SetCoins(12000);
    Ok("tap shopButton");
    Ok("step 20");
    Ok("tap Depth Meter");
    Ok("step 20");
    Ok("tap buyToolButton");
    Ok("step 20");
    EXPECT_EQ(coins->coins(), 2000);
    EXPECT_TRUE(tools->IsEquipped("Depth Meter"));
    EXPECT_TRUE(Shown(tools->depthMeter));
    Ok("tap Depth Meter");
    EXPECT_FALSE(tools->IsEquipped("Depth Meter"));
    EXPECT_FALSE(Shown(tools->depthMeter));
    Ok("tap Depth Meter");
    EXPECT_TRUE(tools->IsEquipped("Depth Meter"));
    EXPECT_EQ(coins->coins(), 2000);
}

TEST_F(Shop, TooFewCoinsNeitherAsksNorBuys) {
    coins->SetCoins(4999);
    Ok("tap shopButton");
    Ok("step 20");
    Ok("tap Magic 8 Ball");
    Ok("step 20");
    EXPECT_FALSE(OnScreen("buyToolButton"));
    tools->BuyTool("Magic 8 Ball");
    EXPECT_EQ(coins->coins(), 4999);
    EXPECT_FALSE(tools->FindTool("Magic 8 Ball")->isBought);
}

TEST_F(Shop, EmergencyOxygenIsUsedUpWhenOxygenRunsOut) {
    coins->SetCoins(15000);
    tools->BuyTool("Emergency O2");
    ASSERT_TRUE(tools->IsEquipped("Emergency O2"));
    Teleport({6, 0});
    oxygen->oxygen = 0.01f;
    Ok("step 5");
    EXPECT_GT(oxygen->oxygen, 7.0f);
    EXPECT_LT(oxygen->oxygen, 8.0f);
    EXPECT_FALSE(tools->FindTool("Emergency O2")->isBought);
}

} // namespace
} // namespace delvari::testing
