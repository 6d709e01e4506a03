/*
 * Checks how the bank and pocket texts climb toward a new balance in step with the coins that have
 * landed, and when they are written at once instead. The balance changes immediately; the text
 * follows the share of arrived coins, which the tests set by hand. That share must be set before
 * the balance, because the setter already writes the first value.
 */
#include "HudFixture.h"
#include "save/SaveFileHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickups/GemDetector.h"

#include <limits>

using namespace delvari;
using CoinCountUp = delvari::testing::HudPlay;

TEST_F(CoinCountUp, TheBankClimbsCoinByCoinWithTheFlightAndThenClearsIt) {
    // Taken before the climb enlarges the text, so that the end can be compared with it.
    const pf::Vec3 restScale = texts->coinText->object().localScale;
    Flight(4, 1);
    coins->SetCoins(1000);
    EXPECT_EQ(coins->coins(), 1000);
    // One coin of four has landed, so a quarter of the rise from 0 to 1000 is shown.
    EXPECT_EQ(CoinText(), "250");
    EXPECT_TRUE(texts->animatingTweenedSecuredCoins);
    EXPECT_GT(texts->coinText->object().localScale.x, restScale.x);
    Ok("step 3");
    EXPECT_EQ(CoinText(), "250") << "no arrival, no climb";
    Flight(4, 3);
    Ok("step 1");
    EXPECT_EQ(CoinText(), "750");
    Flight(4, 4);
    Ok("step 1");
    EXPECT_EQ(CoinText(), "1.0K");
    EXPECT_FALSE(texts->animatingTweenedSecuredCoins);
    EXPECT_EQ(texts->animationProgress_totalCoinsToSpawn, 0);
    EXPECT_EQ(texts->animationProgress_coinsFinishedTweening, 0);
    EXPECT_EQ(texts->coinText->object().localScale, restScale);
}

TEST_F(CoinCountUp, ARiseWithNoFlightOrASingleCoinFlightEndsAtOnce) {
    for (float total : {0.0f, 1.0f}) {
        Flight(total, total);
        coins->AddCoins(500);
        // The balance carries over between the rounds, 500 and then 1000, so the expected text is
        // worked out from it.
        EXPECT_EQ(CoinText(), UITextUpdater::FormatCoinText(coins->coins())) << total << " coins in flight";
        EXPECT_FALSE(texts->animatingTweenedSecuredCoins) << total << " coins in flight";
        EXPECT_EQ(texts->animationProgress_totalCoinsToSpawn, 0) << total << " coins in flight";
    }
}

TEST_F(CoinCountUp, ANewChangeRestartsFromTheShownValueAndASpendingIsWrittenAtOnce) {
    Flight(4, 2);
    coins->SetCoins(800);
    EXPECT_EQ(CoinText(), "400");
    coins->SetCoins(1600);
    EXPECT_EQ(CoinText(), "1.0K") << "400 + half of the 1200 still to come";
    coins->SetCoins(300);
    EXPECT_EQ(CoinText(), "300");
    EXPECT_FALSE(texts->animatingTweenedSecuredCoins);
    // Had the climb to 1600 survived the spending, four landed coins of four would now finish it
    // and overwrite the 300.
    Flight(4, 4);
    Ok("step 2");
    EXPECT_EQ(CoinText(), "300") << "the stopped count-up does not come back";
}

TEST_F(CoinCountUp, WithTheShopOpenABankRiseIsWrittenAtOnce) {
    auto& menus = Find<MenuScreenActivationDetector>();
    auto& shop = game->world().Create("ShopPanel");
    menus.panel_Shop = &shop;
    // A climb would show 250 here, a tenth of the way, so the full amount proves that it was
    // skipped.
    Flight(10, 1);
    coins->SetCoins(2500);
    EXPECT_EQ(CoinText(), "2.5K");
    EXPECT_FALSE(texts->animatingTweenedSecuredCoins);
}

TEST_F(CoinCountUp, ThePocketClimbsWithTheGemCoinsAndThenClearsTheirBatch) {
    // These counters are static and outlive the test; the zeros checked at the end also keep later
    // tests in the same process from inheriting a batch.
    GemDetector::totalNumberOfCoinsAcrossAllInstances = 2;
    GemDetector::coinsReachedTheirDestination = 1;
    GemDetector::scaleIncrement = 0.5f;
    coins->SetPocketCoins(800);
    EXPECT_EQ(PocketText(), "400");
    GemDetector::coinsReachedTheirDestination = 2;
    GemDetector::scaleIncrement = 1;
    Ok("step 1");
    EXPECT_EQ(PocketText(), "800");
    EXPECT_EQ(GemDetector::scaleIncrement, 0);
    EXPECT_EQ(GemDetector::coinsReachedTheirDestination, 0);
    EXPECT_EQ(GemDetector::totalNumberOfCoinsAcrossAllInstances, 0);
}

TEST_F(CoinCountUp, WhileASaveLoadsTheBalancesChangeButNotTheirTexts) {
    Find<SaveFileHandler>().loadingSaveFile = true;
    coins->SetPocketCoins(500);
    coins->SetCoins(7000);
    EXPECT_EQ(coins->pocketCoins(), 500);
    // Both texts still show the zero balances from SetUp.
    EXPECT_EQ(PocketText(), "0");
    EXPECT_EQ(CoinText(), "0");
}

TEST_F(CoinCountUp, AddingPastTheLargestBalanceStopsThere) {
    constexpr int most = std::numeric_limits<int>::max();
    // Five below the limit plus 100 would overflow an int, so the sum has to be capped before it
    // wraps. The pocket has a floor instead: 3 - 10 ends at 0.
    coins->SetCoins(most - 5);
    coins->AddCoins(100);
    EXPECT_EQ(coins->coins(), most);
    coins->SetPocketCoins(3);
    coins->AddPocketCoins(-10);
    EXPECT_EQ(coins->pocketCoins(), 0);
}
