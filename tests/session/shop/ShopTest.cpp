#include "session/dive/DiveFixture.h"

#include "platform/ui/RectTransform.h"
#include "session/shop/ToolWidgets.h"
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

TEST_F(Shop, EachWidgetMovesAsideOnlyWhileTheToolBarShowsTheSlotOfItsRow) {
    struct Case {
        const char* worn; ///< The one ornament tool switched on, beside both widgets.
        bool showTools;
        bool depthAside, hitsAside;
    };
    const Case cases[] = {
        {nullptr, true, false, false}, {"Luck Bringer", true, true, false},   {"Lantern", true, false, true},
        {"Teddy", true, false, false}, {"Luck Bringer", false, false, false},
    };
    coins->SetCoins(10'000'000);
    tools->BuyTool("Depth Meter");
    tools->BuyTool("Hit Counter");
    for (const char* name : {"Luck Bringer", "Lantern", "Teddy"}) {
        tools->BuyTool(name);
        tools->Equiptool(name);
    }
    auto& depth = *tools->depthMeter->Get<tool_depthmeter_pos>();
    auto& hits = *tools->hitCounter->Get<tool_hitcounter_pos>();
    ASSERT_NE(depth.besideSlot, depth.atEdge);
    ASSERT_NE(hits.besideSlot, hits.atEdge);
    for (const Case& c : cases) {
        for (const char* name : {"Luck Bringer", "Lantern", "Teddy"})
            if (tools->IsEquipped(name) != (c.worn && std::string(c.worn) == name)) tools->Equiptool(name);
        tools->setting_showTools = c.showTools;
        tools->UpdateToolUI();
        Ok("step 1");
        const std::string label = std::string(c.worn ? c.worn : "nothing") + (c.showTools ? "" : ", bar off");
        EXPECT_EQ(tools->depthMeter->Get<pf::RectTransform>()->anchoredPosition,
                  c.depthAside ? depth.besideSlot : depth.atEdge)
            << label;
        EXPECT_EQ(tools->hitCounter->Get<pf::RectTransform>()->anchoredPosition,
                  c.hitsAside ? hits.besideSlot : hits.atEdge)
            << label;
    }
}

} // namespace
} // namespace delvari::testing
