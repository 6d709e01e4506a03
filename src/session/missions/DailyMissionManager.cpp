/*
 * Draws the day's missions from a pool into three slots, tests them against the session counters
 * and answers for their texts and rewards. A slot holds an index into allMissions, not a mission,
 * so the pool's order must stay put while slots or recent picks refer to it. The pool has to be
 * filled before a draw or a load; with nothing drawable, both leave the slots as they are. Texts
 * and rewards are read through one bounds-checked lookup, which gives placeholder texts or 0 for
 * an empty slot.
 */
#include "session/missions/DailyMissionManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "session/missions/LocalDay.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr const char* invalidTitle = "Invalid mission";
constexpr const char* invalidDescription = "No mission available at this index.";
constexpr const char* noProgress = "No mission available.";

bool InSlots(int index) { return index >= 0 && index < DailyMissionManager::NumberOfDailyMissions; }

} // namespace

// The time passed in sets only the first deadline; pool and slots start empty. Both references are
// kept, so their objects must outlive the manager.
DailyMissionManager::DailyMissionManager(pf::Random& random, pf::Log& log, pf::WallTime now)
    : nextResetTime(LocalDay::StartOfNext(now)), random_(random), log_(log) {}

std::vector<int> DailyMissionManager::Drawable() const {
    std::vector<int> indices;
    for (int i = 0; i < static_cast<int>(allMissions.size()); ++i)
        if (allMissions[static_cast<std::size_t>(i)].Drawable) indices.push_back(i);
    return indices;
}

// Pays no heed to the recent picks; -1 means that nothing in the pool can be drawn.
int DailyMissionManager::RandomDrawable() {
    const std::vector<int> indices = Drawable();
    if (indices.empty()) return -1;
    return indices[static_cast<std::size_t>(random_.Range(0, static_cast<int>(indices.size())))];
}

void DailyMissionManager::Remember(int poolIndex) {
    recentMissionIndices.push_back(poolIndex);
    // Six picks fit, which is two full draws; a seventh pushes out the oldest.
    while (static_cast<int>(recentMissionIndices.size()) > remembered)
        recentMissionIndices.pop_front();
}

void DailyMissionManager::SelectDailyMissions() {
    ResetAllMissionCounters();
    std::vector<int> candidates = Drawable();
    // The full pool has 22 drawable missions, so at most six exclusions leave 16 or more to choose
    // from.
    std::erase_if(candidates, [this](int i) {
        return std::find(recentMissionIndices.begin(), recentMissionIndices.end(), i) !=
               recentMissionIndices.end();
    });
    for (int slot = 0; slot < NumberOfDailyMissions; ++slot) {
        int pick = -1;
        if (!candidates.empty()) {
            const auto at = static_cast<std::size_t>(random_.Range(0, static_cast<int>(candidates.size())));
            pick = candidates[at];
            // Taken out so that a later slot of this draw cannot get it from the candidates again.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            pick = RandomDrawable();
        }
        if (pick < 0) return;
        Remember(pick);
        dailyMissions[static_cast<std::size_t>(slot)] = pick;
        isMissionCompleted[static_cast<std::size_t>(slot)] = false;
    }
}

void DailyMissionManager::LoadMission(int index, const std::string& title, bool isCompleted) {
    if (!InSlots(index)) return;
    int found = -1;
    // The first match wins, and only among drawable missions: the title of one that is no longer
    // offered ends in the fallback.
    for (int i : Drawable())
        if (allMissions[static_cast<std::size_t>(i)].Title == title) {
            found = i;
            break;
        }
    if (found < 0) {
        found = RandomDrawable();
        log_.Warning("Mission titled '" + title +
                     "' not found. A random mission has been selected as a fallback.");
    }
    if (found < 0) return;
    dailyMissions[static_cast<std::size_t>(index)] = found;
    isMissionCompleted[static_cast<std::size_t>(index)] = isCompleted;
}

void DailyMissionManager::RefreshSingleMission(int index) {
    if (!InSlots(index)) return;
    const int pick = RandomDrawable();
    if (pick < 0) return;
    dailyMissions[static_cast<std::size_t>(index)] = pick;
    isMissionCompleted[static_cast<std::size_t>(index)] = false;
}

void DailyMissionManager::ResetAllMissionCounters() {
    for (int* counter :
         {&mission_gemsCollected_session, &mission_timesMined_session, &mission_collectedRar7Plus_session,
          &mission_collectedRar8_session, &mission_TntUsed_session, &mission_potionsCollected_session,
          &mission_treasuresCollected_session, &mission_healsUsed_session, &mission_coinsCollected_session,
          &mission_levelUps_session, &mission_gemsCollectedInSpecCave_session})
        *counter = 0;
    // A float, so it cannot join the list of int pointers above.
    mission_totalTimeMining_session = 0;
}

std::vector<int> DailyMissionManager::CompleteMissions() {
    std::vector<int> completed;
    for (int slot = 0; slot < NumberOfDailyMissions; ++slot) {
        const Mission* mission = Slot(slot);
        auto& done = isMissionCompleted[static_cast<std::size_t>(slot)];
        // The flag is tested first, so a slot is reported once although its counter stays past the
        // goal.
        if (done || !mission || !mission->IsCompleted(*this)) continue;
        done = true;
        completed.push_back(slot);
    }
    return completed;
}

void DailyMissionManager::ResetForNewDay(pf::WallTime now) {
    SelectDailyMissions();
    // Counted from now, not from the old deadline: after three days away there is one draw, and
    // the next is due at the coming midnight.
    nextResetTime = LocalDay::StartOfNext(now);
}

// The pointer leads into allMissions, so it must not be kept across an append to the pool, which
// may move the elements.
const Mission* DailyMissionManager::Slot(int index) const {
    if (!InSlots(index)) return nullptr;
    const auto& pick = dailyMissions[static_cast<std::size_t>(index)];
    if (!pick || *pick < 0 || *pick >= static_cast<int>(allMissions.size())) return nullptr;
    return &allMissions[static_cast<std::size_t>(*pick)];
}

bool DailyMissionManager::IsMissionCompleted(int index) const {
    return InSlots(index) && isMissionCompleted[static_cast<std::size_t>(index)];
}

std::pair<std::string, std::string> DailyMissionManager::GetMissionDetails(int index) const {
    const Mission* mission = Slot(index);
    if (!mission) return {invalidTitle, invalidDescription};
    return {mission->Title, mission->Description};
}

std::string DailyMissionManager::GetMissionProgress(int index) const {
    const Mission* mission = Slot(index);
    return mission ? mission->GetProgress(*this) : noProgress;
}

int DailyMissionManager::GetMissionReward(int index) const {
    const Mission* mission = Slot(index);
    return mission ? mission->Reward : 0;
}

std::chrono::seconds DailyMissionManager::GetTimeUntilReset(pf::WallTime now) const {
    // Parts of a second are cut off, and the result is negative once the deadline has passed and
    // no new draw was made.
    return std::chrono::duration_cast<std::chrono::seconds>(nextResetTime - now);
}

} // namespace delvari
