// The classic loop's numbers: prices, gem values, coin shares and the rules they come from.
#include "ClassicPlay.h"
#include "classic/GemDetecting.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeMoving.h"
#include "classic/PickaxeProperties_miningHitSizeAssigner.h"
#include "platform/ui/Label.h"
#include "session/ground/BrkImpactSpawner.h"

#include <limits>

using delvari::classic::GameManager;
using delvari::classic::GemDetecting;
using delvari::classic::GemSpawning;
using delvari::classic::PickaxeMoving;
using delvari::classic::PickaxeProperties_miningHitSizeAssigner;
using delvari::classic::UpgradeType;

namespace delvari::testing {
namespace {

// The largest balance and also the largest price, 9223372036854775807; sums and prices that would
// pass it are expected to stop here.
constexpr auto most = std::numeric_limits<std::int64_t>::max();

// Tests that need a running game call Open first. Those that only use static functions skip the
// launch.
struct Rules : ClassicPlay {
    void Open() {
        Launch();
        FinishLoading();
    }
    GameManager& Game() { return Find<GameManager>(); }
};

// Each price is the base times 1.25 to the power of the level, rounded once at the end. Luck at
// level 1 is 62.5, which goes to the even 62, while Flashlight's 87.5 goes to 88. Rounding step by
// step would differ: 122 times 1.25 is 152.5 and would give 152, but level 5 costs 153.
TEST_F(Rules, UpgradePricesGrowByAQuarterRoundedToEvenAndStopAtTheLargestBalance) {
    Open();
    struct Case {
        UpgradeType type;
        // A reference to the game's own static level, so writing it through a const Case still
        // changes what the game sees.
        int& level;
        std::vector<std::int64_t> prices; ///< From level 0.
        // The first level whose price no longer fits. For Luck, 50 times 1.25 to the 178th is
        // about 8.9e18 and fits; one level more is about 1.1e19 and does not.
        int saturatedFrom;
    };
    const Case cases[] = {
        {UpgradeType::Luck, GameManager::luckLevel, {50, 62, 78, 98, 122, 153}, 179},
        {UpgradeType::Strength, GameManager::strengthLevel, {80, 100, 125, 156, 195}, 177},
        {UpgradeType::Speed, GameManager::speedLevel, {60, 75, 94, 117, 146}, 178},
        {UpgradeType::Durability, GameManager::durabilityLevel, {90, 112, 141, 176, 220}, 176},
        {UpgradeType::Flashlight, GameManager::flashlightLevel, {70, 88, 109, 137, 171}, 177},
    };
    for (const Case& c : cases) {
        for (std::size_t l = 0; l < c.prices.size(); ++l) {
            c.level = static_cast<int>(l);
            EXPECT_EQ(Game().GetCostForCurrentLevel(c.type), c.prices[l])
                << static_cast<int>(c.type) << " " << l;
        }
        c.level = c.saturatedFrom - 1;
        EXPECT_LT(Game().GetCostForCurrentLevel(c.type), most);
        c.level = c.saturatedFrom;
        EXPECT_EQ(Game().GetCostForCurrentLevel(c.type), most);
        // One coin short is refused and the exact price is accepted, even when that price is the
        // largest balance.
        GameManager::coins = most - 1;
        EXPECT_FALSE(Game().CanUpgrade(c.type));
        GameManager::coins = most;
        EXPECT_TRUE(Game().CanUpgrade(c.type));
        // The balance is still the largest possible here, so a refusal can only come from the
        // level cap.
        c.level = GameManager::maxLevel;
        EXPECT_FALSE(Game().CanUpgrade(c.type)) << "at the cap";
        c.level = 0;
    }
}

TEST_F(Rules, APurchaseTakesThePriceAndRaisesTheLevelOnlyWhenPaid) {
    Open();
    GameManager::coins = 49;
    Game().ApplyUpgrade(UpgradeType::Luck);
    EXPECT_EQ(GameManager::luckLevel, 0);
    EXPECT_EQ(GameManager::coins, 49);
    GameManager::coins = 50;
    Game().ApplyUpgrade(UpgradeType::Luck);
    EXPECT_EQ(GameManager::luckLevel, 1);
    EXPECT_EQ(GameManager::coins, 0);
}

TEST_F(Rules, TheUpgradeShopShowsTheBalanceOnItsCardAndEachPurchaseTakesFromIt) {
    Open();
    OpenClassic();
    Ok("tap classicUpgradesButton");
    Ok("step 30");
    // A coin text on the card itself, between its last row and its close button.
    const auto balance = [this] {
        // Rects are x, y, width and height with y growing downwards, so r[1] + r[3] is a bottom
        // edge. If the close button is missing, closeTop stays 0, no label fits above it and the
        // result is "(none)".
        const auto ui = Ok("ui");
        float rowBottom = 0, closeTop = 0;
        for (const auto& c : ui["controls"]) {
            const auto r = c["rect"].get<std::vector<float>>();
            if (c["name"] == "upgradeButton_Flashlight") rowBottom = r[1] + r[3];
            if (c["name"] == "close") closeTop = r[1];
        }
        for (const auto& l : ui["labels"]) {
            const auto r = l["rect"].get<std::vector<float>>();
            if (r[1] > rowBottom && r[1] + r[3] < closeTop) return l["text"].get<std::string>();
        }
        return std::string("(none)");
    };
    // Read from the game before the purchase, so the test depends on Luck's first price of 50 but
    // not on the starting balance.
    const std::int64_t coins = GameManager::coins;
    EXPECT_EQ(balance(), GameManager::FormatCoinText(coins));
    Ok("tap upgradeButton_Luck");
    Ok("step 2");
    EXPECT_EQ(balance(), GameManager::FormatCoinText(coins - 50));
}

TEST_F(Rules, TheBalanceStopsAtItsLargestAndNeverGoesBelowZero) {
    Open();
    // A plain sum would overflow by five; AddCoins has to stop at the limit instead, and likewise
    // at zero for a loss larger than the balance.
    GameManager::coins = most - 5;
    GameManager::AddCoins(10);
    EXPECT_EQ(GameManager::coins, most);
    GameManager::AddCoins(most);
    EXPECT_EQ(GameManager::coins, most);
    GameManager::coins = 3;
    GameManager::AddCoins(-10);
    EXPECT_EQ(GameManager::coins, 0);
}

// The value is 100 times size cubed times rarity squared times the cave multiplier, rounded last.
// Size 0.7, rarity 2 in cave 5 gives 34.3 * 4 * 2 = 274.4, so 274; rounding 34.3 first would give
// 272.
TEST_F(Rules, GemValuesGrowWithSizeCubedRaritySquaredAndTheCave) {
    struct Case {
        float size;
        int rarity;
        int cave;
        std::int64_t value;
    };
    const Case cases[] = {{0.7f, 1, 1, 34},   {1.0f, 1, 1, 100}, {1.5f, 1, 1, 338},
                          {1.75f, 1, 1, 536}, {1.0f, 3, 1, 900}, {0.7f, 2, 5, 274}};
    for (const Case& c : cases) {
        // Integer division: caves 1 to 4 give 1, and cave 5 is the first to give 2.
        const std::int64_t multiplier = (c.cave - 1) / 4 + 1;
        EXPECT_EQ(GemSpawning::GemValue(c.size, c.rarity, multiplier), c.value) << c.size << " " << c.rarity;
    }
}

// A value is split evenly over the coins and the remainder is kept in rest: 34 over 4 coins is 8
// each with 2 left, and 4 * 8 + 2 is 34 again. A value of 3 over 4 coins pays 1 each, so 4 in all.
// The cluster coin takes the cave multiplier here: 50 * 2 = 100.
TEST_F(Rules, CoinSharesPayAtLeastTheValue) {
    struct Case {
        double value;
        float size;
        int rarity;
        bool cluster;
        int cave;
        int coins;
        std::int64_t share, rest;
    };
    const Case cases[] = {
        {34, 0.7f, 1, false, 1, 4, 8, 2},         // a small common gem
        {338, 1.5f, 1, false, 1, 12, 28, 2},      // a large common gem
        {3, 0.7f, 1, false, 1, 4, 1, 0},          // too little to share: each coin still brings one
        {34300, 1.75f, 8, false, 1, 96, 357, 28}, // an extra-large supreme gem
        {50, 1, 1, true, 5, 1, 100, 0},           // a cluster coin in cave 5
    };
    for (const Case& c : cases) {
        const auto pay = GemDetecting::Shares(c.value, c.size, c.rarity, c.cluster, (c.cave - 1) / 4 + 1);
        EXPECT_EQ(pay.coins, c.coins) << c.value;
        EXPECT_EQ(pay.share, c.share) << c.value;
        EXPECT_EQ(pay.rest, c.rest) << c.value;
    }
}

TEST_F(Rules, CoinTextsAndLabels) {
    // Thousands show one decimal, millions two, billions three. The unit is chosen before
    // rounding, so 999999 reads "1000.0K" and not "1.00M".
    const std::pair<std::int64_t, const char*> texts[] = {
        {0, "0"},           {999, "999"},       {1000, "1.0K"},        {999999, "1000.0K"},
        {1000000, "1.00M"}, {1234567, "1.23M"}, {1000000000, "1.000B"}};
    for (auto [value, text] : texts)
        EXPECT_EQ(GameManager::FormatCoinText(value), text);
    EXPECT_EQ(GemDetecting::SizeLabel(0.7f), "Small");
    EXPECT_EQ(GemDetecting::SizeLabel(1.75f), "Extra Large");
    EXPECT_EQ(GemDetecting::SizeLabel(2.3f), "??");
    EXPECT_EQ(GemDetecting::RarityLabel(0), "Common");
    EXPECT_EQ(GemDetecting::RarityLabel(9), "Supreme");
}

TEST_F(Rules, LevelsScaleStampLuckSpeedAndHealthLoss) {
    Open();
    // Stamp, speed, torque and loss move in a straight line with the level: the stamp at 100 is
    // 0.9 + 1.1 * 100 / 500 = 1.12. The falloff does not: at 250 it has already covered three
    // quarters of the way from 3 to 1.2.
    const std::tuple<int, float, float, float, float, float> levels[] = {
        // level, stamp, falloff, speed, torque, loss of 3 hits
        {0, 0.9f, 3, 2.8f, 2.7f, 0.9f},
        {100, 1.12f, 0, 0, 0, 0},
        {250, 1.45f, 1.65f, 3.9f, 3.45f, 0.48f},
        {500, 2.0f, 1.2f, 5.0f, 4.2f, 0.06f},
    };
    auto& game = Game();
    for (auto [level, stamp, falloff, speed, torque, loss] : levels) {
        EXPECT_NEAR(PickaxeProperties_miningHitSizeAssigner::CalcStampSize(level, 500), stamp, 1e-5f);
        // A zero falloff marks a row that gives only a stamp size.
        if (falloff == 0) continue;
        GameManager::luckLevel = level;
        EXPECT_NEAR(game.gemSpawning->currentWeightFalloff(), falloff, 1e-5f);
        EXPECT_NEAR(PickaxeMoving::MoveSpeed(level), speed, 1e-5f);
        EXPECT_NEAR(PickaxeMoving::SpinTorque(level), torque, 1e-5f);
        GameManager::durabilityLevel = level;
        GameManager::health = 50;
        // Hits are charged in one go and then cleared, so the same hits cannot cost health twice.
        // At level 0 each costs 0.3, so three cost 0.9.
        game.impactSpawner->hitsCount = 3;
        game.UpdateHealthBar();
        EXPECT_NEAR(50 - GameManager::health, loss, 1e-4f);
        EXPECT_EQ(game.impactSpawner->hitsCount, 0);
    }
    // The shown gains compare with level 0: 1.12 / 0.9 is 24.4% more radius, and a falloff of 3
    // against 1.2 is a ratio of 2.5, hence 150%.
    GameManager::strengthLevel = 100;
    GameManager::luckLevel = 500;
    game.RefreshUpgradeUI();
    EXPECT_EQ(game.strengthDescText->text(), "Increases the hit radius of the pickaxe (+24.4%)");
    EXPECT_EQ(game.luckDescText->text(), "Higher chance of finding a rare gem (+150.00%)");
}

TEST_F(Rules, RarityTiersAndTheSizeRoll) {
    Open();
    auto& spawner = game->world().Create("Spawner").Add<GemSpawning>();
    spawner.cavePools = {{1, {{"Amber", 1}, {"Diamond", 8}, {"NoWorth", 0}}}};
    // Must follow the change of pools, as the tiers are built from them. They hold running totals:
    // with falloff 3 at luck level 0, rarity 1 weighs 3 to the 7th, 2187, and rarity 8 adds 1. A
    // rarity of 0 gets no tier.
    spawner.BuildSpawnTable();
    ASSERT_EQ(spawner.tiers().size(), 2u);
    EXPECT_EQ(spawner.tiers()[0], std::make_pair(1, 2187.0f));
    EXPECT_EQ(spawner.tiers()[1], std::make_pair(8, 2188.0f));
    // Never two small gems in a row; after a small one, at least 1.5.
    const std::pair<int, float> rolls[] = {{2, 0.7f}, {1, 1.5f}, {3, 0.7f},  {5, 1.5f},
                                           {5, 1.0f}, {9, 1.5f}, {10, 1.75f}};
    // The order of the rolls matters, as the spawner remembers its last size: 5 gives 1.5 straight
    // after a small gem, and 1.0 when rolled again.
    for (auto [n, size] : rolls)
        EXPECT_EQ(spawner.RollSize(n), size) << n;
}

} // namespace
} // namespace delvari::testing
