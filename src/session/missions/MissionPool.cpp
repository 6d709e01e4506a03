// The missions a day may offer, in the order that saved indices point into.
#include "session/coins/UITextUpdater.h"
#include "session/missions/DailyMissionManager.h"

#include <utility>

namespace delvari {
namespace {

using M = DailyMissionManager;
using D = Mission::Difficulty;
using Count = int M::*;
using Clock = float M::*;

// Lets the calls below pass title and description as one braced argument.
struct Text {
    std::string title, description;
};

/// Done when the counter reaches `goal`; the progress is `label` and the count.
Mission Counted(const Text& text, Count counter, int goal, std::string label, D difficulty, int reward) {
    // The functions hold a pointer to a member, not to a manager, and read the counter of
    // whichever manager they are given. Drawable is left out of the list and so keeps its default
    // of true. With a goal of 10 the test fails at 9 and holds from 10 on.
    return {text.title,
            text.description,
            [counter, goal](const M& m) { return m.*counter >= goal; },
            [counter, label = std::move(label)](const M& m) { return label + std::to_string(m.*counter); },
            difficulty,
            reward};
}

/// Done after `goal` seconds; the progress is `label` and the time so far.
Mission Timed(const Text& text, Clock counter, float goal, std::string label, D difficulty, int reward) {
    // Goals are in seconds, as the clocks are. The test compares the raw float; only the progress
    // text is formatted.
    return {text.title,
            text.description,
            [counter, goal](const M& m) { return m.*counter >= goal; },
            [counter, label = std::move(label)](const M& m) {
                return label + UITextUpdater::FormatTime(m.*counter);
            },
            difficulty,
            reward};
}

// Kept apart from Counted because the amount is written by FormatCoinText and not as a plain
// number.
Mission Coins(const Text& text, int goal, D difficulty, int reward) {
    return {text.title,
            text.description,
            [goal](const M& m) { return m.mission_coinsCollected_session >= goal; },
            [](const M& m) {
                return "Coins Collected: " + UITextUpdater::FormatCoinText(m.mission_coinsCollected_session);
            },
            difficulty,
            reward};
}

constexpr const char* gemsLabel = "Collected: ";
// Stands before a formatted time, while the similar label below stands before a number of pickaxe
// hits.
constexpr const char* minedLabel = "Time Mined: ";
constexpr const char* hitsLabel = "Times mined: ";

} // namespace

// Has to run once, before InitializeMissions: it appends, so the four missions get indices 0 to 3
// only in an empty pool. The cave's name goes into the descriptions but not the titles, so a saved
// title is found again whichever cave is chosen.
void DailyMissionManager::AddCaveMissions(int caveIndex, const std::string& caveShortName) {
    randomCaveIndex = caveIndex;
    selectedUnlockedCaveName = caveShortName;
    const std::string& cave = caveShortName;
    const Count gems = &M::mission_gemsCollectedInSpecCave_session;
    const Clock time = &M::mission_timePlayedInSpecCave_session;
    const std::string played = "Time played: ";
    allMissions.push_back(Counted({"Find in that Cave!", "Find 17 gems in the " + cave + " cave."}, gems, 17,
                                  gemsLabel, D::Easy, 100000));
    // The suffix keeps the title distinct, since LoadMission stops at the first match. Both gem
    // missions read one counter, so 22 gems satisfy the goal of 17 as well.
    allMissions.push_back(Counted({"Find in that Cave!v2", "Find 22 gems in the " + cave + " cave."}, gems,
                                  22, gemsLabel, D::Hard, 125000));
    allMissions.push_back(
        Timed({"Mine that Cave!", "Mine in the " + cave + " cave for a total of 12 minutes in one session."},
              time, 720, played, D::Easy, 100000));
    // 1020 seconds are 17 minutes. ResetAllMissionCounters does not clear this clock.
    allMissions.push_back(Timed(
        {"Mine that Cave!v2", "Mine in the " + cave + " cave for a total of 17 minutes in one session."},
        time, 1020, played, D::Hard, 125000));
}

// The order matters because dailyMissions and recentMissionIndices hold positions: after the four
// cave missions, "Gem Gatherer" is 4 and "Level Up!" is 22. Inserting or removing a mission in the
// middle would make stored indices point at another one, so new missions belong at the end.
void DailyMissionManager::InitializeMissions() {
    const Count gems = &M::mission_gemsCollected_session, hits = &M::mission_timesMined_session;
    const Clock mined = &M::mission_totalTimeMining_session;
    auto add = [this](Mission mission) { allMissions.push_back(std::move(mission)); };
    // The three tiers share a counter: at 15 gems the first two both hold, and each pays if it has
    // a slot.
    add(Counted({"Gem Gatherer", "Collect 10 gems in a single session."}, gems, 10, gemsLabel, D::Easy,
                50000));
    add(Counted({"Gem Gatherer v2", "Collect 15 gems in a single session."}, gems, 15, gemsLabel, D::Easy,
                75000));
    add(Counted({"Gem Gatherer v3", "Collect 20 gems in a single session."}, gems, 20, gemsLabel, D::Hard,
                100000));
    add(Counted({"Potion Maniac", "Collect 2 potions."}, &M::mission_potionsCollected_session, 2,
                "Potions collected: ", D::Easy, 50000));
    add(Counted({"Treasure Maniac", "Find 2 treasures."}, &M::mission_treasuresCollected_session, 2,
                "Treasures collected: ", D::Hard, 100000));
    add(Timed({"Casual Explorer", "Mine in the game for a total of 10 minutes in one session."}, mined, 600,
              minedLabel, D::Easy, 50000));
    add(Timed({"Hardcore Explorer", "Mine in the game for a total of 15 minutes in one session."}, mined, 900,
              minedLabel, D::Hard, 75000));
    add(Timed({"Endurance Expert", "Mine in the game for 20 minutes in one session."}, mined, 1200,
              minedLabel, D::Hard, 100000));
    // FollowHits feeds this counter with the rise in the hit total since the last frame: 100 to
    // 103 adds 3.
    add(Counted({"Precision Pickaxe", "Mine 600 times in one session."}, hits, 600, hitsLabel, D::Easy,
                50000));
    add(Counted({"Precision Driller", "Mine 1000 times in one session."}, hits, 1000, hitsLabel, D::Easy,
                75000));
    add(Counted({"Precision Digger", "Mine 1500 times in one session."}, hits, 1500, hitsLabel, D::Hard,
                100000));
    add(Counted({"Gleaming Gems", "Find a gem of the second highest rarity or better."},
                &M::mission_collectedRar7Plus_session, 1, gemsLabel, D::Hard, 75000));
    add(Counted({"Mega Gems", "Find a gem of the highest rarity."}, &M::mission_collectedRar8_session, 1,
                gemsLabel, D::Hard, 100000));
    add(Counted({"Explosives Expert", "Use TNT three times in one session."}, &M::mission_TntUsed_session, 3,
                "TNTs used: ", D::Easy, 100000));
    Mission medic = Counted({"Medic!", "Heal your pickaxe 30 times in one session."},
                            &M::mission_healsUsed_session, 30, "Times healed: ", D::Easy, 50000);
    // Drawable() then leaves it out of draws, refreshes and title matches, while it still takes
    // index 18.
    medic.Drawable = false; // The session has no heal.
    add(std::move(medic));
    // The amount in the text and the goal are separate literals, so they have to be changed
    // together.
    add(Coins({"Coins Bonanza 1", "Collect 300k coins in one session."}, 300000, D::Easy, 50000));
    add(Coins({"Coins Bonanza 2", "Collect 600k coins in one session."}, 600000, D::Easy, 75000));
    add(Coins({"Coins Bonanza 3", "Collect 900k coins in one session."}, 900000, D::Hard, 100000));
    // FollowLevel counts only levels from 5 up: a rise from 3 to 6 adds 2, and one from 2 to 4
    // adds nothing.
    add(Counted({"Level Up!", "Level up once."}, &M::mission_levelUps_session, 1, "Level ups: ", D::Easy,
                50000));
}

} // namespace delvari
