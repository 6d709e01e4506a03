/*
 * Buys tools by touch or straight through ToolsBrain, then checks coins, ownership, the widgets
 * and the panels a used tool brings up. Coins are set before a purchase, so prices show as
 * differences. Tools come in two kinds here: permanent ones stay bought and are switched on and
 * off, consumables lose their bought state once they act. Sounds are counted in the recording
 * mixer, which has to be cleared just before the moment of interest.
 */
#include "session/dive/DiveFixture.h"

#include "drive/Bot.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/RectTransform.h"
#include "session/shop/ToolWidgets.h"
#include "session/shop/ToolsBrain.h"

namespace delvari::testing {
namespace {

struct Shop : Dive {
    ToolsBrain* tools = nullptr;
    // The base fixture goes first: it brings up the world in which the tools are then found.
    void SetUp() override {
        Dive::SetUp();
        tools = &Find<ToolsBrain>();
    }
    pf::RecordingMixer& Heard() { return *pf::Audio::Of(game->world())->recording(); }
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
    // Once the tool is bought, a tap on it flips its equipped state and costs nothing, so the
    // coins stay at the 2000 left from 12000.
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
    // Called directly, past the missing button, to show that the purchase itself refuses too.
    tools->BuyTool("Magic 8 Ball");
    EXPECT_EQ(coins->coins(), 4999);
    EXPECT_FALSE(tools->FindTool("Magic 8 Ball")->isBought);
}

TEST_F(Shop, EmergencyOxygenIsUsedUpWhenOxygenRunsOut) {
    coins->SetCoins(15000);
    tools->BuyTool("Emergency O2");
    ASSERT_TRUE(tools->IsEquipped("Emergency O2"));
    Teleport({6, 0});
    // Close enough to empty that it runs out within the few frames stepped.
    oxygen->oxygen = 0.01f;
    Ok("step 5");
    EXPECT_GT(oxygen->oxygen, 7.0f);
    EXPECT_LT(oxygen->oxygen, 8.0f);
    EXPECT_FALSE(tools->FindTool("Emergency O2")->isBought);
}

TEST_F(Shop, AConsumableThatActsShowsItsPanelForTwoSecondsInPlaceOfTheMenuBar) {
    // The two consumables are triggered in different ways, so a case carries its own trigger
    // beside the text and panel to expect.
    struct Case {
        const char* tool;
        const char* says;
        pf::Ref<pf::Object> ToolsBrain::*panel;
        std::function<void()> use; ///< What makes the game use the tool up.
    };
    const Case cases[] = {
        // Digging on brings the next gem ahead of the camera, which takes the ball.
        {"Magic 8 Ball", "The 8 Ball says: a big one!", &ToolsBrain::usingTool_8Ball,
         [this] {
             Bot bot(1);
             // Ends when the ball is used, or after 3600 frames if no gem turns up; the ASSERT on
             // isBought below then reports it.
             for (int frame = 0; frame < 60 * 60 && tools->FindTool("Magic 8 Ball")->isBought; ++frame) {
                 Heard().Clear(); // what the last frame started, and no more
                 bot.Act(game->world(), game->app()->input());
                 game->app()->Frame(Bot::frameSeconds);
             }
             // Lets go of the bot's input, so that it does not mix with the taps and steps that
             // follow.
             bot.Release(game->app()->input());
         }},
        {"Emergency O2", "Emergency oxygen!", &ToolsBrain::usingTool_SOSO2,
         [this] {
             Teleport({6, 0});
             oxygen->oxygen = 0.01f;
             Heard().Clear();
             Ok("step 2");
         }},
    };
    coins->SetCoins(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Ok("tap shopButton");
        Ok("step 20");
        Ok(std::string("tap ") + c.tool);
        Ok("step 20");
        Ok("tap buyToolButton");
        Ok("step 20");
        Ok("tap closeShopButton");
        Ok("step 30");
        ASSERT_TRUE(tools->IsEquipped(c.tool));
        c.use();
        // Searches the labels of a fresh ui answer at each call, so it can serve both as a
        // condition to wait for and as the loop's test.
        const auto says = [this, &c] {
            const auto ui = Ok("ui");
            for (auto& label : ui["labels"])
                if (label["text"] == c.says) return true;
            return false;
        };
        ASSERT_FALSE(tools->FindTool(c.tool)->isBought) << "used up";
        ASSERT_TRUE(StepUntil(says, 10)) << "the panel comes as the tool acts";
        // The clip is taken from the panel's own source. Exactly one start is wanted, so a panel
        // that restarted its sound while shown would fail.
        EXPECT_EQ(Heard().Count((tools->*c.panel)->Get<pf::AudioSource>()->clip), 1) << "with its sound";
        int frames = 0;
        // Counts the frames the text stays up. The cap of 600 ends the loop if it never goes, and
        // the upper bound below then fails.
        for (; says() && frames < 600; ++frames) {
            EXPECT_FALSE(OnScreen("shopButton")) << "the menu bar makes way at frame " << frames;
            Ok("step 1");
        }
        // Two seconds are 120 frames at 60 a second; the bounds leave room for the panel's coming
        // and going.
        EXPECT_GT(frames, 100) << "long enough to be read";
        EXPECT_LT(frames, 200);
        EXPECT_TRUE(StepUntil([this] { return OnScreen("shopButton"); }, 30)) << "and comes back";
        // Moves the diver back and lets a second pass, so the next case can reach the shop button
        // again.
        Teleport({-0.419f, 0});
        Ok("step 60");
    }
}

TEST_F(Shop, EachWidgetMovesAsideOnlyWhileTheToolBarShowsTheSlotOfItsRow) {
    struct Case {
        const char* worn; ///< The one ornament tool switched on, beside both widgets.
        bool showTools;
        bool depthAside, hitsAside;
    };
    // Luck Bringer displaces the depth meter, Lantern the hit counter and Teddy neither. The last
    // row wears Luck Bringer again with the bar off, where nothing may move.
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
    // If the two places were equal, the comparisons below would pass wherever a widget stood.
    ASSERT_NE(depth.besideSlot, depth.atEdge);
    ASSERT_NE(hits.besideSlot, hits.atEdge);
    for (const Case& c : cases) {
        // Equiptool flips a tool, so it is called just where the present state differs from the
        // wanted one. Going from Luck Bringer to Lantern flips those two and leaves Teddy alone.
        for (const char* name : {"Luck Bringer", "Lantern", "Teddy"})
            if (tools->IsEquipped(name) != (c.worn && std::string(c.worn) == name)) tools->Equiptool(name);
        tools->setting_showTools = c.showTools;
        // The flag above is written straight into the field, so the tool UI is refreshed by hand.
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
