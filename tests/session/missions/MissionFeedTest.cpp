/*
 * Checks that play feeds the session counters of the mission manager: gems collected, levels
 * gained, hits and mining time. Each test causes the event in the running game, by moving gems
 * onto the pickaxe, setting the level or letting the game play, and then compares the counters
 * with known amounts or with the statistics. Where a counter is tied to a cave, the test first
 * makes the missions' cave the current one.
 */
#include "session/missions/MissionsFixture.h"

#include "caves/CaveHandler.h"
#include "platform/physics/Physics.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemValueContainer.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <utility>

namespace delvari::testing {
namespace {

TEST_F(Missions, CollectedGemsCountByRarityValueAndCaveTheRareOnesOnlyOnceTheyShowASummary) {
    struct Case {
        int step, rare, supreme;
    };
    // Before the tutorial's first gem a gem shows no summary, and its rarity counts for no mission.
    bool first = true;
    for (const Case c :
         {Case{TutorialHandler::finishedStep, 2, 1}, Case{TutorialHandler::afterUpgrades, 0, 0}}) {
        // The first case uses the session the test began with. The second quits it and sets up a
        // new one, so its counters start from zero.
        if (!std::exchange(first, false)) {
            Ok("quit");
            SetUp();
        }
        TutorialHandler::tut_currentStep = c.step;
        auto& caves = Find<CaveHandler>();
        manager->randomCaveIndex = caves.currentCave; // the missions' cave is the one played
        auto& records = caves.activeGemData_byCave;
        ASSERT_GE(records.size(), 3u);
        pf::Object& pickaxe = *game->world().FindWithTag("pickaxe");
        long long worth = 0;
        // Of these, 7 and 8 count as rare and only 8 as supreme, which gives the 2 and 1 expected
        // after the tutorial.
        const int rarities[] = {3, 7, 8};
        for (int i = 0; i < 3; ++i) {
            auto& gem = *records[static_cast<std::size_t>(i)]._object;
            auto& value = *gem.Get<GemValueContainer>();
            value._rarityPool = rarities[i];
            // Added up before the gem is collected, because collecting turns the value negative.
            worth += value._value;
            gem.SetPosition(pickaxe.position());
            // Physics must learn of the moved gem, or it would still look for it at its old place.
            pf::Physics::Of(game->world())->SyncTransforms(gem.stage());
            // A negative value marks the gem as collected, so each gem is taken before the next
            // one is moved.
            ASSERT_TRUE(StepUntil([&value] { return value._value < 0; }, 10));
        }
        EXPECT_EQ(manager->mission_gemsCollected_session, 3) << "at step " << c.step;
        EXPECT_EQ(manager->mission_gemsCollectedInSpecCave_session, 3);
        EXPECT_EQ(manager->mission_collectedRar7Plus_session, c.rare) << "at step " << c.step;
        EXPECT_EQ(manager->mission_collectedRar8_session, c.supreme);
        EXPECT_EQ(manager->mission_coinsCollected_session, worth);
    }
}

TEST_F(Missions, LevelUpsCountFromTheFifthLevelOn) {
    struct Case {
        int to, counted;
    };
    auto& levels = Find<LevelHandler>();
    int expected = 0;
    // The levels are reached one after another in the same session, so the counts add up: nothing
    // up to 4, one for 5, then two for the jump from 5 to 7, three in all.
    for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{5, 1}, Case{7, 2}}) {
        levels.SetPlayerLevel(c.to);
        Ok("step 1");
        expected += c.counted;
        EXPECT_EQ(manager->mission_levelUps_session, expected) << "to level " << c.to;
    }
}

TEST_F(Missions, HitsAndMiningTimeFollowTheStatistics) {
    auto* stats = StatisticsHandler::Find(game->world());
    ASSERT_NE(stats, nullptr);
    // The statistic is a running total while the mission counter covers this session, so only the
    // difference can be compared.
    const int hitsBefore = stats->stats_totalPickaxeHits;
    manager->randomCaveIndex = Find<CaveHandler>().currentCave; // the missions' cave is the one played
    Ok("play 20");
    Ok("step 1");
    EXPECT_GT(manager->mission_timesMined_session, 0);
    EXPECT_EQ(manager->mission_timesMined_session, stats->stats_totalPickaxeHits - hitsBefore);
    EXPECT_GT(manager->mission_totalTimeMining_session, 10);
    // Both times must agree as floats, so the mission's time has to follow the statistic and not a
    // measure of its own.
    EXPECT_FLOAT_EQ(manager->mission_totalTimeMining_session, stats->stats_totalTimeMining_session);
    EXPECT_GT(manager->mission_timePlayedInSpecCave_session, 10);
}

} // namespace
} // namespace delvari::testing
