/*
 * Finishes daily missions in a loaded game and checks the banner, the coins paid and the
 * statistics. Give puts known missions in the slots, the manager's session counters are then
 * raised by hand, and stepped frames let the game notice the completion itself. Coins and
 * statistics are compared with values read before the counters change, so what a fresh game starts
 * with does not matter.
 */
#include "session/missions/MissionsFixture.h"

#include "platform/ui/Label.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari::testing {
namespace {

struct MissionRewards : Missions {
    // Adds both places a coin can be, so a reward counts the same whether it still sits in the
    // pocket or not.
    int Total() {
        auto& coins = Find<CoinHandler>();
        return coins.coins() + coins.pocketCoins();
    }
    /// Steps until the banner has gone and every reward has flown, then a while longer.
    void SettleRewards() {
        // A failed ASSERT here leaves only this helper. The calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(StepUntil([this] {
            return !banner->currentlyShowingMissionCompletePanel && banner->pendingRewards().empty();
        }));
        Ok("step 600");
    }
};

TEST_F(MissionRewards, ThreeAtOnceShowOneBannerWithTheirSumAndEachPaysOnce) {
    Give({"Gem Gatherer", "Explosives Expert", "Level Up!"});
    const int total = Total();
    // These statistics are static, so the test reads a baseline and later checks only the growth.
    const int completed = StatisticsHandler::stats_missions_amountCompleted;
    const int paid = StatisticsHandler::stats_missions_rewardCollected;
    manager->mission_gemsCollected_session = 10;
    manager->mission_TntUsed_session = 3;
    manager->mission_levelUps_session = 1;
    Ok("step 1");
    ASSERT_TRUE(banner->currentlyShowingMissionCompletePanel);
    EXPECT_EQ(banner->missionCompletePanel_TitleText->text(), "Missions Completed");
    // The text is that of "Level Up!", the last slot, and "+ 2" stands for the other two missions.
    EXPECT_EQ(banner->missionCompletePanel_DescText->text(), "Level up once. + 2");
    // The sum is 50,000 + 100,000 + 50,000 in slot order.
    EXPECT_EQ(banner->missionCompletePanel_RewardText->text(), "+200.0K");
    SettleRewards();
    EXPECT_EQ(Total(), total + 200000);
    EXPECT_EQ(StatisticsHandler::stats_missions_amountCompleted, completed + 3);
    EXPECT_EQ(StatisticsHandler::stats_missions_rewardCollected, paid + 200000);
    Ok("tap missionsButton");
    Ok("step 30");
    EXPECT_EQ(Shown("MissionTitle"), "Mission Completed");
    EXPECT_EQ(Shown("MissionDescription"), "Come back tomorrow for more!");
}

TEST_F(MissionRewards, ABannerClosedBeforeItsCoinsFlewStillPaysAndTheNextStartsAfresh) {
    Give({"Gem Gatherer", "Explosives Expert", "Level Up!"});
    const int total = Total();
    manager->mission_gemsCollected_session = 10;
    Ok("step 1");
    ASSERT_FALSE(banner->pendingRewards().empty()) << "still sliding in";
    banner->FinishShowingMissionCompletedScreen(); // as another coin's landing does
    manager->mission_TntUsed_session = 3;
    Ok("step 1");
    ASSERT_TRUE(banner->currentlyShowingMissionCompletePanel);
    // The singular title and the 100,000 alone show that the closed banner's mission is not
    // counted into this one.
    EXPECT_EQ(banner->missionCompletePanel_TitleText->text(), "Mission Completed");
    EXPECT_EQ(banner->missionCompletePanel_RewardText->text(), "+100.0K");
    SettleRewards();
    // The first mission's 50,000 arrives although its banner was closed early, and the second adds
    // 100,000.
    EXPECT_EQ(Total(), total + 150000);
}

TEST_F(MissionRewards, TheMenuWaitsWhileTheBannerShows) {
    Give({"Gem Gatherer", "Explosives Expert", "Level Up!"});
    // Live also answers false for a control that is missing, so the button must be seen working
    // before the checks below mean anything.
    ASSERT_TRUE(Live("shopButton"));
    manager->mission_gemsCollected_session = 10;
    Ok("step 2");
    ASSERT_TRUE(banner->currentlyShowingMissionCompletePanel);
    for (const char* button : {"shopButton", "missionsButton", "classicButton"})
        EXPECT_FALSE(Live(button)) << button << " while the banner slides in";
    ASSERT_TRUE(StepUntil([this] { return !banner->currentlyShowingMissionCompletePanel; }));
    EXPECT_TRUE(StepUntil([this] { return Live("shopButton"); }, 300));
}

TEST_F(MissionRewards, AnOpenMenuHoldsCompletionUntilItCloses) {
    Give({"Gem Gatherer", "Explosives Expert", "Level Up!"});
    Ok("tap missionsButton");
    Ok("step 30");
    manager->mission_gemsCollected_session = 10;
    Ok("step 30");
    EXPECT_FALSE(manager->IsMissionCompleted(0));
    // The menu already shows the ten gems, so the count got through and only the completion is
    // held back.
    EXPECT_EQ(Shown("MissionStatus"), "Collected: 10");
    Ok("tap closeMissionsButton");
    // No counter changes after the menu closes; the ten gems from before are enough.
    EXPECT_TRUE(StepUntil([this] { return manager->IsMissionCompleted(0); }, 30));
}

} // namespace
} // namespace delvari::testing
