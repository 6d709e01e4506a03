#pragma once
#include "platform/core/Clock.h"
#include "session/missions/Mission.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class Log;
class Random;
} // namespace pf

namespace delvari {

/// The mission pool, the day's three slots with their completed flags, the session counters the tests
/// read, and the moment of the next draw.
class DailyMissionManager {
public:
    static constexpr int NumberOfDailyMissions = 3;
    static constexpr int remembered = 2 * NumberOfDailyMissions; ///< Recent picks a draw avoids.

    DailyMissionManager(pf::Random& random, pf::Log& log, pf::WallTime now);

    std::vector<Mission> allMissions;
    std::array<std::optional<int>, NumberOfDailyMissions> dailyMissions; ///< Pool indices; empty at first.
    std::array<bool, NumberOfDailyMissions> isMissionCompleted{};
    pf::WallTime nextResetTime;
    std::deque<int> recentMissionIndices; ///< Oldest first.

    std::string selectedUnlockedCaveName;
    int randomCaveIndex = 0;

    // Session counters: raised by the events they name, cleared by every draw, never saved.
    int mission_gemsCollected_session = 0;
    float mission_totalTimeMining_session = 0;
    int mission_timesMined_session = 0;
    int mission_collectedRar7Plus_session = 0;
    int mission_collectedRar8_session = 0;
    int mission_TntUsed_session = 0;
    int mission_potionsCollected_session = 0;
    int mission_treasuresCollected_session = 0;
    int mission_healsUsed_session = 0;
    int mission_coinsCollected_session = 0;
    int mission_levelUps_session = 0;
    int mission_gemsCollectedInSpecCave_session = 0;
    float mission_timePlayedInSpecCave_session = 0; ///< Kept by a draw: the cave stays the same.

    /// The four missions bound to one cave, at the head of the pool.
    void AddCaveMissions(int caveIndex, const std::string& caveShortName);
    /// Appends the missions that every day may offer.
    void InitializeMissions();
    /// Draws three distinct missions, none among the recent picks while the pool allows.
    void SelectDailyMissions();
    /// Puts the mission of that title into a slot, or a random one when the pool has no such title.
    void LoadMission(int index, const std::string& title, bool isCompleted);
    /// Gives a slot a random mission, not completed.
    void RefreshSingleMission(int index);
    void ResetAllMissionCounters();

    /// The slots whose test holds now and were not completed yet; they are marked completed.
    std::vector<int> CompleteMissions();
    bool ResetDue(pf::WallTime now) const { return now >= nextResetTime; }
    /// A new draw, and the next one at the following midnight.
    void ResetForNewDay(pf::WallTime now);

    bool IsMissionCompleted(int index) const;
    std::pair<std::string, std::string> GetMissionDetails(int index) const;
    std::string GetMissionProgress(int index) const;
    int GetMissionReward(int index) const;
    std::chrono::seconds GetTimeUntilReset(pf::WallTime now) const;

private:
    const Mission* Slot(int index) const;
    std::vector<int> Drawable() const;
    int RandomDrawable();
    void Remember(int poolIndex);

    pf::Random& random_;
    pf::Log& log_;
};

} // namespace delvari
