/*
 * Checks the oxygen percentage text and the rules of the tank during a dive: it holds at home,
 * drains away from it, refills on return and, once empty, opens an offer with one free revive. The
 * tests set the tank and the coins directly, let the game run, then compare the fields with what
 * the screen shows. The revive test is one continuous story, so each stage starts from the state
 * the stage before it left.
 */
#include "DiveFixture.h"

#include "session/hud/MenuScreenActivationDetector.h"

namespace {

struct OutOfOxygen : delvari::testing::Dive {
    /// Whether a shown label reads `text`, or begins with it.
    bool Reads(const std::string& text) {
        // The reply stays in a named local so that the labels live as long as the loop that walks
        // them.
        const auto ui = Ok("ui");
        for (const auto& label : ui["labels"])
            if (label["text"].get<std::string>().starts_with(text)) return true;
        return false;
    }
};

} // namespace

TEST(OxygenText, ShowsOneDecimalOnlyAtFiveOrBelow) {
    // 5.04 is above five and rounds to a whole "5%", while 4.96 is below it and keeps a decimal,
    // "5.0%". The exact tie 0.25 goes to the even digit, "0.2%".
    const struct {
        float oxygen;
        const char* text;
    } cases[] = {{100, "100%"}, {5.04f, "5%"}, {4.96f, "5.0%"}, {0.25f, "0.2%"}, {12.6f, "13%"}};
    for (auto c : cases)
        EXPECT_EQ(delvari::OxygenHandler::PercentageText(c.oxygen), c.text) << c.oxygen;
}

TEST_F(OutOfOxygen, OxygenHoldsAtHomeDrainsAwayAndRefillsOnReturn) {
    Seconds(2);
    EXPECT_EQ(oxygen->oxygen, 100);
    Teleport({4, 0});
    Seconds(2);
    // Away from home 0.3 a second is lost, so two seconds leave 99.4.
    EXPECT_NEAR(oxygen->oxygen, 100 - 0.3f * 2, 0.05f);
    oxygen->oxygen = 50;
    Teleport({-0.419f, 0});
    Seconds(1);
    // Home gives back 10 a second: 50 becomes 60 after one second. Six more would reach 120, which
    // is what puts the clamp to the test below.
    EXPECT_NEAR(oxygen->oxygen, 60, 0.5f);
    Seconds(6);
    EXPECT_EQ(oxygen->oxygen, 100) << "clamped to exactly full";
}

TEST_F(OutOfOxygen, TheFreeReviveActsOnceAndDecliningLosesThePocketAndSendsThePickaxeHome) {
    coins->SetPocketCoins(4321);
    Teleport({4, 0});
    // At 0.3 a second this lasts about two thirds of a second, so the tank runs empty through the
    // normal drain.
    oxygen->oxygen = 0.2f;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 120));
    EXPECT_EQ(oxygen->oxygen, 100);
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the offer stops the dive";
    Seconds(2);
    EXPECT_EQ(oxygen->oxygen, 100) << "no drain while the offer is open";
    EXPECT_TRUE(Reads("Breathe again for free once"));
    EXPECT_TRUE(Reads("0.0%")) << "the bar shows the tank empty until the player breathes";
    EXPECT_FALSE(Reads("100%"));

    Ok("tap reviveButton");
    Ok("step 2");
    EXPECT_FALSE(Shown(session->panel_revive)) << "a granted revive closes the offer";
    EXPECT_TRUE(Reads("100%"));
    EXPECT_EQ(coins->pocketCoins(), 4321);
    Seconds(1);
    EXPECT_LT(oxygen->oxygen, 100) << "the dive goes on";

    oxygen->oxygen = 0.2f;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 120));
    EXPECT_FALSE(OnScreen("reviveButton")) << "once a launch";
    // Run hands back the reply with its ok flag, so a refused tap can be the expected result.
    EXPECT_FALSE(game->Run("tap reviveButton")["ok"].get<bool>());
    EXPECT_FALSE(Reads("Breathe again")) << "no words offer what is not offered";
    EXPECT_TRUE(Reads("The free breath is used"));

    Ok("tap giveUpButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(session->returnButton); }, 60));
    EXPECT_TRUE(Shown(session->panel_SessionFailed));
    EXPECT_FALSE(Shown(session->panel_revive));
    EXPECT_EQ(coins->pocketCoins(), 0);
    const pf::Vec3 home = base->HomeBasePosition();
    EXPECT_NEAR(pickaxe->position().x, home.x, 0.05f);
    EXPECT_NEAR(pickaxe->position().y, home.y, 0.05f);

    Ok("tap returnButton");
    Ok("step 2");
    EXPECT_FALSE(Shown(session->panel_SessionFailed));
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());
}
