/*
 * Checks that a pocket brought to the home base turns into a flight of coins and then into bank
 * balance, exactly once. A stay of five seconds starts the flight, the pocket is emptied as the
 * coins launch, and the bank is credited with the amount held at the start. The tests watch this
 * through the session's flags, the tagged coin objects and the two balances, stepping 60 frames to
 * a second.
 */
#include "DiveFixture.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"

#include <algorithm>

using Banking = delvari::testing::Dive;

TEST_F(Banking, APocketBroughtHomeIsBankedAfterFiveSecondsInFortyCoinsOfItsSnapshot) {
    ASSERT_TRUE(session->PickaxeIsInHomeBase()) << "the start lies inside the base's zone";
    const int banked = coins->coins();
    coins->SetPocketCoins(150000);
    Seconds(4.5f);
    EXPECT_EQ(coins->coins(), banked) << "not before five seconds";
    EXPECT_EQ(coins->pocketCoins(), 150000);

    // The peak is sampled in both waits, since coins are added over many frames. A peak of 40
    // means that all of them were in the air together before the first was removed.
    std::size_t mostInFlight = 0;
    ASSERT_TRUE(StepUntil([&] {
        mostInFlight = std::max(mostInFlight, game->world().FindAllWithTag("tweenedCoin").size());
        return session->collectingCoinsFromPocketToCoins;
    }));
    // Coins that reach the pocket while the flight launches stay in it.
    coins->AddPocketCoins(1234);
    ASSERT_TRUE(StepUntil([&] {
        mostInFlight = std::max(mostInFlight, game->world().FindAllWithTag("tweenedCoin").size());
        return !session->spawningTweenedSecuredCoins;
    }));
    EXPECT_EQ(coins->pocketCoins(), 1234) << "the flight takes exactly its snapshot";
    ASSERT_TRUE(StepUntil([&] { return game->world().FindAllWithTag("tweenedCoin").empty(); }));
    // Gives the text's count-up time to see the last arrival and clear its counters.
    Ok("step 2");
    EXPECT_FALSE(session->collectingCoinsFromPocketToCoins);
    EXPECT_EQ(mostInFlight, 40u);
    EXPECT_EQ(coins->coins(), banked + 150000);
    EXPECT_TRUE(game->world().FindAllWithTag("tweenedCoin").empty());
    auto& texts = Find<delvari::UITextUpdater>();
    EXPECT_EQ(texts.animationProgress_totalCoinsToSpawn, 0);
    EXPECT_EQ(texts.animationProgress_coinsFinishedTweening, 0);
    EXPECT_EQ(coins->pocketCoins(), 1234) << "what came in meanwhile waits for a stay of its own";
    // The pickaxe has not left the base, so a second stay of five seconds banks the 1234 as well.
    Seconds(5.5f);
    EXPECT_EQ(coins->pocketCoins(), 0);
}

/// What the player has while the pocket flies home: the ring full and green until the last coin has left,
/// and a menu that does not answer, the classic run's button with it.
TEST_F(Banking, WhileThePocketFliesTheRingStaysFullAndGreenAndTheMenuWaits) {
    coins->SetPocketCoins(150000);
    // The limit has to exceed the 300 frames of the five-second stay.
    ASSERT_TRUE(StepUntil([&] { return session->spawningTweenedSecuredCoins; }, 400));
    // Live also answers false for a button that is not on screen, so without this check a missing
    // button would pass as one that does not respond.
    ASSERT_TRUE(OnScreen("classicButton"));
    int launching = 0;
    for (; session->spawningTweenedSecuredCoins; ++launching) {
        ASSERT_TRUE(Shown(session->radialTransferNotifier)) << "frame " << launching << " of the launch";
        EXPECT_EQ(session->radialImage->fillAmount(), 1);
        EXPECT_EQ(session->radialImage->color, pf::Color::Hex(0x23ff0c));
        // The buttons learn of the flight in the frame after it has started.
        for (const char* button : {"shopButton", "classicButton", "settingsButton"})
            EXPECT_TRUE(launching == 0 || !Live(button)) << button << " during the flight";
        Ok("step 1");
    }
    // Forty launches three frames apart take about 120 frames; 60 leaves room for timing.
    EXPECT_GT(launching, 60) << "forty coins, one every twentieth of a second";
    ASSERT_TRUE(StepUntil([&] { return Live("classicButton"); }, 400)) << "the menu answers again";
    EXPECT_TRUE(Live("shopButton"));
}

TEST_F(Banking, ASmallPocketFliesAsOneCoinAndTheBankIsCreditedOnce) {
    const int banked = coins->coins();
    coins->SetPocketCoins(2999);
    ASSERT_TRUE(StepUntil([&] { return !game->world().FindAllWithTag("tweenedCoin").empty(); }, 400));
    EXPECT_EQ(game->world().FindAllWithTag("tweenedCoin").size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return game->world().FindAllWithTag("tweenedCoin").empty(); }, 400));
    // Longer than another full stay, so a second credit would show up in the balance.
    Seconds(6);
    EXPECT_EQ(coins->coins(), banked + 2999);
    EXPECT_EQ(coins->pocketCoins(), 0);
    EXPECT_FALSE(Shown(session->radialTransferNotifier)) << "the ring goes once the pocket is empty";
}

TEST_F(Banking, ADiveEndingDuringASaveBanksWhenTheSaveIsOverWithoutLeaving) {
    auto& hub = Find<delvari::SaveFileHandler>();
    const int banked = coins->coins();
    coins->SetPocketCoins(9000);
    // Set by hand and held for seven seconds, well past the five after which banking would begin.
    hub.savingSaveFile = true;
    Seconds(7);
    EXPECT_TRUE(game->world().FindAllWithTag("tweenedCoin").empty());
    EXPECT_EQ(coins->pocketCoins(), 9000);
    EXPECT_TRUE(Shown(session->radialTransferNotifier)) << "the full ring waits";
    hub.savingSaveFile = false;
    // A new five-second stay would use up all 300 frames before any coin flew, so passing means
    // that the time already spent in the base still counts.
    ASSERT_TRUE(StepUntil([&] { return coins->coins() == banked + 9000; }, 300));
    EXPECT_TRUE(session->PickaxeIsInHomeBase());
}

TEST_F(Banking, LeavingTheBaseStopsTheTimerAndALongAbsenceStartsADive) {
    coins->SetPocketCoins(5000);
    Seconds(3);
    Teleport({4, 0});
    EXPECT_FALSE(session->PickaxeIsInHomeBase());
    EXPECT_EQ(session->timeInsideHomeBase, 0);
    Seconds(10.5f);
    EXPECT_TRUE(session->initiatedSession);
    // One unit beside the base, where a fresh game starts. With the three seconds from before, 4.5
    // more would make 7.5 and bank the pocket, so a full pocket here proves the reset.
    Teleport({-0.419f, 0});
    Seconds(4.5f);
    EXPECT_EQ(coins->pocketCoins(), 5000) << "the timer started again from zero";
    ASSERT_TRUE(StepUntil([&] { return coins->pocketCoins() == 0; }, 120));
    EXPECT_FALSE(session->initiatedSession);
}
