/*
 * Checks the statistics by setting counters, clocks or game state, stepping frames and reading
 * what StatisticsHandler made of them. Its update takes the waiting pickaxe hits, advances the
 * clocks, derives averages and rates, and writes the debug report while a menu is open. Opening
 * the museum panel stands in for any menu. Part of the counters are static and shared beyond one
 * world, so tests mostly compare with a value read beforehand or set the counter themselves.
 */
#include "../dive/DiveFixture.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Label.h"
#include "session/coins/UITextUpdater.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemValueContainer.h"
#include "session/potions/PotionSpawner.h"
#include "session/stats/StatisticsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

#include <climits>

using delvari::StatisticsHandler;

namespace {

struct Statistics : delvari::testing::Dive {
    StatisticsHandler* stats = nullptr;
    delvari::MenuScreenActivationDetector* menus = nullptr;

    void SetUp() override {
        Dive::SetUp();
        stats = StatisticsHandler::Find(game->world());
        // A fatal failure here keeps the test body from running, so the tests use the pointer
        // without checking it.
        ASSERT_NE(stats, nullptr);
        menus = &Find<delvari::MenuScreenActivationDetector>();
    }
    delvari::BrkImpactSpawner& Hits() { return *pickaxe->Get<delvari::BrkImpactSpawner>(); }
    std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        // The search resumes one character after the last match, so overlapping matches count too:
        // "aa" is found twice in "aaa".
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

} // namespace

TEST_F(Statistics, AnOpenMenuStopsTheMiningClocksButNotTheGameClockNorTheHits) {
    // The clocks have already run during loading, so the growth since these readings is what gets
    // checked.
    const float game0 = stats->stats_totalTimeInGame, mining0 = stats->stats_totalTimeMining;
    const float cave0 = StatisticsHandler::stats_miningTimePerCave.at(0);
    // The spawner gathers hits until the statistics add them to the total and set this back to 0.
    Hits().statHits = 3;
    Seconds(1);
    EXPECT_NEAR(stats->stats_totalTimeInGame - game0, 1, 0.02f);
    EXPECT_NEAR(stats->stats_totalTimeMining - mining0, 1, 0.02f);
    EXPECT_NEAR(StatisticsHandler::stats_miningTimePerCave[0] - cave0, 1, 0.02f);
    EXPECT_EQ(stats->stats_totalPickaxeHits, 3);
    EXPECT_EQ(Hits().statHits, 0) << "taken, not counted twice";

    menus->panel_Museum->SetActive(true);
    const float mining1 = stats->stats_totalTimeMining, speed = stats->stats_overallGemSpawnSpeed;
    // With 50 more gems a recalculated rate would have to change, so an unchanged one proves that
    // the menu held it still.
    stats->stats_totalGemsSpawned += 50;
    Hits().statHits = 2;
    Seconds(1);
    EXPECT_NEAR(stats->stats_totalTimeInGame - game0, 2, 0.03f);
    // Compared exactly, unlike the running clocks: not even one frame may be added.
    EXPECT_EQ(stats->stats_totalTimeMining, mining1);
    EXPECT_EQ(stats->stats_overallGemSpawnSpeed, speed) << "rates stand still too";
    EXPECT_EQ(stats->stats_totalPickaxeHits, 5);

    menus->panel_Museum->SetActive(false);
    Ok("step 1");
    // The rate is per minute of mining and is caught up in the first frame without a menu: 50 gems
    // in 120 s would give 25.
    EXPECT_NEAR(stats->stats_overallGemSpawnSpeed,
                stats->stats_totalGemsSpawned / stats->stats_totalTimeMining * 60, 1e-3f);
}

TEST_F(Statistics, TheLoadIsTimedWhenItsScreenCloses) {
    Ok("step 1");
    EXPECT_GT(stats->lastLoadingTime, 0);
    EXPECT_LE(stats->lastLoadingTime, stats->stats_totalTimeInGame);
}

TEST_F(Statistics, AveragesSkipUntouchedCountersAndASingleGem) {
    // The quotient is cut to a whole number, so 10 coins over 3 gems give 3. A total of -1 means
    // the counter was never touched, and a single gem is skipped as well; both leave the planted
    // 77. Zero gems are not skipped: 100 over 0 is expected as INT_MIN, 0 over 0 as 0.
    const struct {
        int coins;
        float gems;
        int average;
    } cases[] = {
        {100, 4, 25},      {10, 3, 3}, {-1, 5, 77} /* untouched */, {100, 1, 77} /* one gem */,
        {100, 0, INT_MIN}, {0, 0, 0},
    };
    for (auto c : cases) {
        stats->stats_totalCoinsCollected = c.coins;
        stats->stats_totalGemsCollected = c.gems;
        stats->stats_averageCollectedGemValue = 77;
        // The spawned side gets the same numbers as the collected side, so one expected average
        // serves both.
        stats->stats_totalValueSpawned = c.coins;
        stats->stats_totalGemsSpawned = c.gems;
        stats->stats_averageSpawnedValue = 77;
        Ok("step 1");
        EXPECT_EQ(stats->stats_averageCollectedGemValue, c.average) << c.coins << " / " << c.gems;
        EXPECT_EQ(stats->stats_averageSpawnedValue, c.average) << c.coins << " / " << c.gems;
    }
}

TEST_F(Statistics, RatesKeepTheirLastValuesWithoutMiningTime) {
    // A marker value: a rate worked out anew from the negative time would overwrite it.
    stats->stats_overallGemCollectionSpeed = 9;
    stats->stats_totalTimeMining = -5; // A frame of mining brings it to just below zero.
    Ok("step 1");
    EXPECT_EQ(stats->stats_overallGemCollectionSpeed, 9);
}

TEST_F(Statistics, TheDiveCountsItsEvents) {
    const int checkpoints = StatisticsHandler::stats_checkpoints_amountCheckpointsReached;
    Teleport({50, 0});
    Seconds(1);
    EXPECT_EQ(StatisticsHandler::stats_checkpoints_amountCheckpointsReached, checkpoints + 1);

    const int pocket = stats->stats_totalPocketCoinsCollected;
    const int inCave = StatisticsHandler::stats_pocketCoinsCollectedPerCave.at(0);
    // Takes the new total, not an amount to add; the statistics count the rise of 700, both
    // overall and for the cave.
    coins->SetPocketCoins(coins->pocketCoins() + 700);
    EXPECT_EQ(stats->stats_totalPocketCoinsCollected, pocket + 700);
    EXPECT_EQ(StatisticsHandler::stats_pocketCoinsCollectedPerCave[0], inCave + 700);
    const int banked = stats->stats_totalCoinsCollected;
    coins->SetCoins(coins->coins() - 10);
    EXPECT_EQ(stats->stats_totalCoinsCollected, banked) << "only rises count";

    // Read before the dive fails, as this is the amount that must later be reported as lost.
    const int lost = coins->pocketCoins();
    Teleport({60, 0});
    oxygen->oxygen = 0.2f;
    ASSERT_TRUE(StepUntil([&] { return Shown(session->panel_revive); }, 120));
    EXPECT_EQ(StatisticsHandler::stats_oxygen_timesOutOfOxygen, 0) << "an offer is not a failed dive yet";
    // Giving up turns the open offer into a failed dive, so the counters are read again only after
    // the return button has come.
    Ok("tap giveUpButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(session->returnButton); }, 60));
    EXPECT_EQ(StatisticsHandler::stats_oxygen_timesOutOfOxygen, 1);
    EXPECT_EQ(StatisticsHandler::stats_oxygen_coinsLostDueToOxygen, lost);
}

TEST_F(Statistics, ACollectedGemCountsAsAGemAndAsExperience) {
    pf::Object* gem = nullptr;
    // Coins carry the same tag as gems and are told apart by name. With several gems the last one
    // found is used.
    for (auto* pickup : game->world().FindAllWithTag("Gem"))
        if (pickup->name != "Coin") gem = pickup;
    ASSERT_NE(gem, nullptr);
    // Read before the pickup, while the gem is certain to exist. Experience is 20 per rarity step,
    // so a rarity of 3 adds 60.
    const int rarity = gem->Get<delvari::GemValueContainer>()->_rarityPool;
    const float gems = stats->stats_totalGemsCollected;
    const int xp = stats->stats_totalXPCollected;
    gem->SetPosition(pickaxe->position());
    // The position was set directly, so the physics of the gem's stage is brought up to date
    // before the steps that should find it touching the pickaxe.
    pf::Physics::Of(game->world())->SyncTransforms(gem->stage());
    Ok("step 2");
    EXPECT_EQ(stats->stats_totalGemsCollected, gems + 1);
    EXPECT_EQ(stats->stats_totalXPCollected, xp + rarity * 20);
}

TEST_F(Statistics, TheDebugReportHasALinePerCaveAndIsWrittenOnlyWhileAMenuIsOpen) {
    auto& holder = game->world().Create("Report", &stats->object());
    auto& label = holder.Add<pf::Label>();
    // Puts a label of the test's own in the handler's place for the report, so its text starts out
    // empty.
    stats->debugStatsText = &label;
    Ok("step 2");
    EXPECT_EQ(label.text(), "");

    StatisticsHandler::stats_menuClicks_visitedMuseumMenu = 4;
    menus->panel_Museum->SetActive(true);
    Ok("step 1");
    const std::string& text = label.text();
    EXPECT_EQ(text.rfind("WARNING! DO NOT CHANGE ANYTHING BELOW THIS LINE", 0), 0u);
    // One line per cave, 14 in all and numbered 0 to 13. The leading line break keeps the match to
    // the start of a line.
    EXPECT_EQ(Count(text, "\n#_z1#_ "), 14u);
    EXPECT_EQ(Count(text, "\n#_s2#_ "), 14u);
    EXPECT_NE(text.find("\n#_z1#_ 13: "), std::string::npos) << "numbered from 0";
    EXPECT_NE(text.find("\n#_j7#_: 4"), std::string::npos) << "the museum is the fourth menu";
    EXPECT_NE(text.find("\n\n#_j3#_: True"), std::string::npos);
    EXPECT_EQ(Count(text, "#_z2#_"), 0u) << "no session has closed yet";
    // The ending is 22 characters long: a line break, nine dashes, END and nine dashes. Nothing
    // may follow it.
    EXPECT_EQ(text.substr(text.size() - 22), "\n---------END---------");
}

TEST_F(Statistics, TheDebugReportKeepsItsLinesInOrderAndShowsThePotionAndTreasureClocks) {
    auto& holder = game->world().Create("Report", &stats->object());
    auto& label = holder.Add<pf::Label>();
    stats->debugStatsText = &label;
    auto& potions = Find<delvari::PotionSpawner>();
    auto& hunt = Find<delvari::TreasureHuntHandler>();
    potions.timeTillPotion = 75.5f; // mid-second, so this frame's countdown keeps its text
    hunt.searchingForTreasures_byCave = true;
    hunt.timePassedSinceLastHunt_byCave = 2.5f;
    hunt.collectedAllTweenedTreasureCoins = false;
    StatisticsHandler::stats_menuClicks_visitedCreditsMenu = 3;
    StatisticsHandler::stats_upgrades_flashlightLevel = 6;
    menus->panel_Museum->SetActive(true);
    Ok("step 1");
    // A copy, so the checks below work on the report of this one frame whatever the label shows
    // later.
    const std::string text = label.text();
    // Static counters outlive this test's world, so they are put back for the tests that run after
    // it.
    StatisticsHandler::stats_menuClicks_visitedCreditsMenu = 0;
    StatisticsHandler::stats_upgrades_flashlightLevel = 0;

    // The text before each key pins its layout: one line break for the next line, two for a blank
    // line above. Where a value follows, it is one set earlier in this test or a state expected
    // with it.
    const std::string lines[] = {
        "\n#_z4#_: ",      "\n#_z5#_: " + delvari::UITextUpdater::FormatTime(75.5f),
        "\n\n#_u2#_: ",    "\n#_e4#_: ",
        "\n#_e5#_: True",  "\n#_e6#_: 2.5",
        "\n\n#_e7#_: ",    "\n\n#_j3#_: True",
        "\n#_j4#_: ",      "\n#_j5#_: ",
        "\n#_j6#_: ",      "\n#_j7#_: ",
        "\n#_j8#_: ",      "\n#_j9#_: ",
        "\n#_j10#_: ",     "\n#_j11#_: 3",
        "\n#_g1#_: ",      "\n#_g5#_: ",
        "\n#_g6#_: False", "\n\n#_h1#_: ",
        "\n#_h2#_: ",      "\n#_h3#_: ",
        "\n#_h4#_: ",      "\n#_h5#_: 6",
        "\n\n#_h6#_: ",
    };
    std::size_t at = 0;
    for (const std::string& line : lines) {
        // Starts behind the previous match, so a line that exists but comes too early is not found
        // and the order is checked as well.
        const auto found = text.find(line, at);
        // Fatal, since after a miss there is no position from which the next search could go on.
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found + line.size();
    }
}
