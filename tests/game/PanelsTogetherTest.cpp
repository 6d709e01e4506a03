/*
 * Makes several panels fall due in the same moment, then plays 40 seconds frame by frame, noting
 * which appear and how many overlap. The loop also acts as the player, pressing the new-cave
 * prompt's button and closing the caves menu that it opens. Afterwards the test checks that
 * nothing stayed open, that the rewards were paid once, and that digging and the shop still work.
 */
#include "session/dive/DiveFixture.h"

#include "caves/CaveHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/streak/DailyStreakTracker.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <map>

namespace delvari::testing {
namespace {

using Together = Dive;

/// A level-up to the second cave's level that also completes a mission, makes the day's streak due and
/// comes as a treasure hunt starts: every panel shows in its turn, and once the player has followed the
/// new-cave prompt and closed the caves, the pickaxe and the menu work.
TEST_F(Together, PanelsThatFallDueAtOnceAllPlayOutAndLeaveTheGamePlayable) {
    auto& levels = Find<LevelHandler>();
    auto& streak = Find<DailyStreakTracker>();
    auto& hunt = Find<TreasureHuntHandler>();
    auto& tut = Find<TutorialHandler>();
    auto& caves = Find<CaveHandler>();
    auto* missions = DailyMissionController::Find(game->world());
    ASSERT_NE(missions, nullptr);
    // Puts a known, unfinished mission in slot 0, so that the gem count set below completes it
    // whatever the day's draw was.
    missions->missionManager()->LoadMission(0, "Gem Gatherer", false);
    auto& banner = *missions->missionComplete;

    Teleport({20, 0});
    session->timePassedSinceLastAutosave = 10;
    // Brings the hunt's timer up to its full wait, so the hunt is due at once.
    hunt.timePassedSinceLastHunt_byCave = hunt.defaultTimeUntilNextHunt;
    // Bank and pocket are summed, so coins moving from one to the other do not upset the reward
    // check at the end.
    const int total = coins->coins() + coins->pocketCoins();
    levels.SetPlayerLevel(3);
    levels.gemFoundAnimationOver = true;
    // Exactly the XP the next level needs, taking the player from level 3 to 4.
    levels.AddXP(levels.xpForNextLevel);
    missions->missionManager()->mission_gemsCollected_session = 10;

    const std::map<std::string, pf::Ref<pf::Object>> panels = {
        {"level-up", levels.levelUp_Panel},
        {"streak", streak.dailyStreak_UIPanel},
        {"treasure", hunt.treasureHuntActivatedScreen}};
    std::map<std::string, bool> seen;
    int shownTogether = 0;
    // 2400 frames, 40 seconds at 60 a second, stepped singly so that even a one-frame overlap is
    // caught.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Ok("step 1");
        int shown = 0;
        for (const auto& [name, panel] : panels)
            if (Shown(panel)) seen[name] = true, ++shown;
        // The mission banner is noted as seen but left out of the overlap count, so it may appear
        // along with a full-screen panel.
        if (banner.currentlyShowingMissionCompletePanel) seen["mission"] = true;
        if (tut.NewCavePromptShown()) {
            seen["new cave"] = true;
            // Sent without requiring success, since a refused tap is simply tried again on the
            // next frame while the prompt is up.
            game->Run("tap tutorialCavesButton");
            // A level-up or streak panel was already counted above, so finding one together with
            // the prompt brings the count to at least 2 and fails the limit of 1.
            shown += Shown(levels.levelUp_Panel) || Shown(streak.dailyStreak_UIPanel);
        }
        if (Shown(caves.cavePanel)) game->Run("tap closeCavesButton");
        shownTogether = std::max(shownTogether, shown);
    }
    for (const char* name : {"level-up", "streak", "treasure", "mission", "new cave"})
        EXPECT_TRUE(seen[name]) << name << " never showed";
    EXPECT_LE(shownTogether, 1) << "the full-screen panels take turns";
    for (const auto& [name, panel] : panels)
        EXPECT_FALSE(Shown(panel)) << name << " is still open";
    EXPECT_FALSE(banner.currentlyShowingMissionCompletePanel);
    EXPECT_EQ(levels.playerLevel(), 4);
    // 50000 for the mission and 1 for the prompt; a second payment of either would break the
    // equality.
    EXPECT_EQ(coins->coins() + coins->pocketCoins(), total + 50000 + 1)
        << "the mission paid once, the prompt a coin";
    EXPECT_FALSE(Ok("state")["menu"].get<bool>());

    const auto played = Ok("play 10");
    EXPECT_GT(played["hits"].get<int>(), 5) << "the pickaxe digs on";
    EXPECT_GT(played["metres"].get<float>(), 1) << played.dump();
    // The tap itself is the condition, repeated for up to 600 frames until the menu bar accepts
    // it.
    ASSERT_TRUE(StepUntil([&] { return game->Run("tap shopButton")["ok"].get<bool>(); }, 600));
    Ok("step 30");
    EXPECT_TRUE(Ok("state")["menu"].get<bool>()) << "the menu opens";
    Ok("tap closeShopButton");
}

} // namespace
} // namespace delvari::testing
