/*
 * Checks which missions are offered: the fixed order of the pool, the cave chosen for the cave
 * missions, the draw at each midnight and the fallback for a saved title that cannot be used.
 * Missions are handled as indices into allMissions, so their places must not shift. The tests move
 * the game clock or relaunch from a saved folder, then read the mission manager and the panel.
 */
#include "session/missions/MissionsFixture.h"

#include "caves/CaveNames.h"
#include "caves/CaveUnlock.h"

#include <filesystem>

#include <algorithm>

namespace delvari::testing {
namespace {

// These titles stay in the pool, so that the indices after them hold, but neither a draw nor a
// fallback may pick them.
const std::set<std::string> neverOffered = {"Medic!"}; // the session has no heal

TEST_F(Missions, ThePoolHoldsTheCaveMissionsFirstAndKeepsEveryMissionInItsPlace) {
    ASSERT_EQ(manager->allMissions.size(), 23u);
    EXPECT_EQ(manager->allMissions[0].Description,
              "Find 17 gems in the " + std::string(caveShortNames[manager->randomCaveIndex]) + " cave.");
    EXPECT_EQ(manager->allMissions[3].Title, "Mine that Cave!v2");
    EXPECT_EQ(manager->allMissions[18].Title, "Medic!");
    EXPECT_EQ(manager->allMissions[22].Title, "Level Up!");
}

TEST_F(Missions, TheCaveMissionsGoToACaveThePlayerMayEnterBoughtOnesToo) {
    // Dirt, Candy and Clouds are open from the start; this player buys Marble and plays on.
    Find<ConfirmationHandler_caveUnlock>().cavesUnlocked[3] = true;
    // The path is copied while the first game still exists, because the game is replaced in the
    // loop below.
    const std::filesystem::path played = game->world().dataFolder;
    Ok("quit");
    auto options = Harness::ForTest("CaveMissionsOfOneSave");
    // The launches work on a copy of the played save under a data folder of their own.
    std::filesystem::copy(played, options.data);
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        options.seed = seed;
        game = std::make_unique<Harness>(options);
        Ok("launch");
        FinishLoading();
        // The old pointer belonged to the previous game, so the manager is looked up again after
        // each launch.
        manager = DailyMissionController::Find(game->world())->missionManager();
        chosen.insert(manager->randomCaveIndex);
        EXPECT_EQ(manager->allMissions[2].Description,
                  "Mine in the " + std::string(caveShortNames[manager->randomCaveIndex]) +
                      " cave for a total of 12 minutes in one session.");
        game.reset(); // killed, so that each launch reads the same save
    }
    // Index 3 is the cave unlocked above, the other three are open from the start. Over twelve
    // seeds each must come up at least once.
    EXPECT_EQ(chosen, (std::set<int>{0, 3, 6, 8})) << "each open cave in its turn, and none other";
}

TEST_F(Missions, EveryMidnightDrawsThreeNewMissionsEvenWithThePanelOpen) {
    std::set<std::string> offered;
    Ok("tap missionsButton");
    Ok("step 30");
    // Searching at position 0 only makes this a test of the beginning; the seconds are left out
    // because they run on.
    EXPECT_EQ(Shown("TimeLeft").rfind("Resets in: 11:59:", 0), 0u) << Shown("TimeLeft");
    for (int day = 0; day < 40; ++day) {
        const auto before = manager->dailyMissions;
        const std::deque<int> recent = manager->recentMissionIndices;
        // A count other than zero, so that the reset at midnight can be seen.
        manager->mission_gemsCollected_session = 4;
        const auto left = manager->GetTimeUntilReset(game->world().clock().Now()).count();
        // Stops one second short of midnight. The two seconds added later land one second past it,
        // so the draw is pinned to the right moment.
        Ok("clock " + std::to_string(left - 1));
        Ok("step 1");
        ASSERT_EQ(manager->dailyMissions, before) << "a second before midnight";
        Ok("clock 2");
        Ok("step 1");
        EXPECT_EQ(manager->mission_gemsCollected_session, 0);
        // Six indices are two days of three missions, which is how long a mission is kept from
        // being drawn again.
        EXPECT_LE(manager->recentMissionIndices.size(), 6u);
        std::set<int> drawn;
        for (const auto& slot : manager->dailyMissions) {
            ASSERT_TRUE(slot.has_value());
            drawn.insert(*slot);
            // Compared with the list copied before midnight, since the manager's own list already
            // holds the new draw.
            EXPECT_EQ(std::count(recent.begin(), recent.end(), *slot), 0)
                << "drawn again too soon: " << *slot;
            const std::string& title = manager->allMissions[static_cast<std::size_t>(*slot)].Title;
            EXPECT_EQ(neverOffered.count(title), 0u);
            offered.insert(title);
        }
        // Three different indices, so no mission fills two slots on one day.
        EXPECT_EQ(drawn.size(), 3u) << "day " << day;
    }
    // 40 days give 120 draws for the 22 missions on offer, and each of those must have appeared.
    EXPECT_EQ(offered.size(), manager->allMissions.size() - neverOffered.size()) << "every other one in time";
    EXPECT_TRUE(controller->notify_missions->activeSelf()) << "new missions are marked";
    Ok("tap closeMissionsButton");
    Ok("step 20");
    Ok("tap missionsButton");
    Ok("step 2");
    EXPECT_FALSE(controller->notify_missions->activeSelf()) << "and seen once the panel opens";
}

TEST_F(Missions, ASavedTitleTheGameNoLongerOffersBecomesAnotherMission) {
    struct Case {
        std::string title;
        bool kept;
    };
    for (const Case& c :
         {Case{"Gem Gatherer v3", true}, Case{"Medic!", false}, Case{"Lost Mission", false}}) {
        Ok("log");
        // The last argument marks the mission as completed, and the mark must survive even when
        // another mission takes its place.
        manager->LoadMission(1, c.title, true);
        const std::string title = manager->GetMissionDetails(1).first;
        // "Medic!" exists in the pool but is not offered, so it is replaced just like a title that
        // does not exist.
        EXPECT_EQ(title == c.title, c.kept) << c.title;
        EXPECT_EQ(neverOffered.count(title), 0u);
        EXPECT_TRUE(manager->IsMissionCompleted(1));
        bool warned = false;
        const auto log = Ok("log");
        for (auto& line : log["lines"])
            warned |= line["text"] == "Mission titled '" + c.title +
                                          "' not found. A random mission has been selected as a fallback.";
        EXPECT_EQ(warned, !c.kept) << c.title;
    }
}

} // namespace
} // namespace delvari::testing
