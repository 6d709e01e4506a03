#pragma once
#include "caves/CaveNames.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/storage/Value.h"
#include "save/SaveKeysRecords.h"
#include "save/SavedStatistics.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/ground/GroundDestructionInformation.h"
#include "session/missions/DailyMissionManager.h"
#include "session/pickups/ActiveGemData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace pf {
class Object;
class SaveFile;
class Storage;
} // namespace pf

namespace delvari {

class BrkDestructible;
class SaveFileHandler;

/// Every value a session save writes, copied off the live game, so that the files can be written later
/// (on a worker thread) from values that no frame changes any more.
struct SessionSnapshot {
    static constexpr int freshCaves = caveCount; ///< The caves of the game, for lists of one entry a cave.

    // --- both files
    std::int64_t saveId = 0; ///< The save's own id (see `SavePairs`).

    // --- global file
    pf::DateTime savedAt{};                ///< The local time of the save.
    std::vector<std::int64_t> caveSaveIds; ///< By cave: the id of the cave file that goes with this one.
    std::string version;                   ///< The application's version text.
    int currentCave = 0;
    int coins = 0;       ///< Banked coins, with those still flying to the bank counted in.
    int pocketCoins = 0; ///< Pocket coins, with those still flying to the pocket counted in.
    float oxygen = 100;
    int playerLevel = 1;
    int xp = 0;
    int xpForNextLevel = 300;
    int tut_currentStep = 14;
    int tutGemsCollected = 0;
    // The settings, as the scene starts them.
    float volume_Music = 0.4f, volume_Sounds = 0.8f;
    bool setting_cameraShake = true, setting_showTools = true, setting_autosave = true,
         setting_vibrations_UI = true, setting_vibrations_Mining = true;
    float health = 0;
    bool shownRatingPanel = false;
    float speed_level = 0, strength_level = 0, durability_level = 0, flashlight_level = 0, luck_level = 0;
    std::vector<StatisticValue> statistics = FreshStatistics(freshCaves); ///< In `StatisticKeys()` order.
    std::map<std::string, int> collectedItems;                            ///< The museum's finds by item.
    std::vector<SavedTool> tools;
    static constexpr int missionSlots = DailyMissionManager::NumberOfDailyMissions;
    std::array<std::string, missionSlots> missionTitles;
    std::array<bool, missionSlots> missionsCompleted{};
    pf::DateTime lastSessionDateTime{}; ///< As read; a save writes `savedAt`.
    bool canRefreshMission = false;
    std::vector<int> recentMissionIndices; ///< Oldest first.
    pf::DateTime nextResetTime{};
    int currentStreak = 0;
    pf::DateTime lastLoginDate{};
    bool tntIsActive = false;
    // The caves': which are open, and the current cave's live hazards.
    std::vector<bool> cavesUnlocked;
    std::vector<SavedHazard> hazards;
    float timeTillPotion = 10; ///< Seconds until the next potion.
    bool superMode = false;
    float superModeTimer = 0;
    /// The pickaxe's own levels, kept while super mode holds them at their maximum.
    float temp_luckLevel = 0, temp_speedLevel = 0, temp_strengthLevel = 0, temp_durabilityLevel = 0,
          temp_flashlightLevel = 0;
    bool doubleXP_activated = false;
    float doubleXP_time_passed = 0;

    // --- cave file
    float previousSpawnDistance_byCave = 0;
    std::vector<ActiveGemData> activeGemData_byCave; ///< The pickups after pruning.
    float lastDistanceInstantiated_byCave = 0;
    std::vector<GroundDestructionInformation> allGroundDestrInfo_byCave; ///< One per kept chunk.
    std::vector<float> xPosOfAllSavedGrounds_byCave;                     ///< Same order.
    bool startingGroundInSaveFile_byCave = false;
    std::int64_t timePassedSinceCaveVisit_byCave = 0; ///< As read: the cave's last save in local ticks.
    pf::Vec3 homeBase_byCave = HomeBaseHandler::freshHomeBase;
    float lastCheckpointXPos_byCave = 50;
    pf::Vec3 lastPickaxePos_byCave{0};
    float lastPickaxeRot_byCave = 0; ///< Degrees, 0..360.
    bool searchingForTreasures_byCave = false;
    float targetTreasureSpawn_byCave = 0;
    bool countDownTimerForNextHunt_byCave = true;
    float timePassedSinceLastHunt_byCave = 0; ///< As saved: a load adds the time since the cave's last visit.
    int randomTreasureIndex_byCave = 0;       ///< The running hunt's chest type.
};

/// Copies every value that costs nothing to copy off the world at once: all but the kept chunks, their
/// masks and the pruned pickups. Main thread.
void CopyCheapValues(const SaveFileHandler& hub, SessionSnapshot& into);

/// The x behind which chunks and pickup records are left out of a save: home base x minus the distance
/// the camera may stray behind it.
float SaveCutoffX(const SaveFileHandler& hub);

/// Chooses the kept chunks one chunk at a time: the nearest chunk strictly behind the cutoff (the first of
/// equals) and every chunk at or ahead of it, in list order.
struct ChunkSelection {
    float cutoff = 0;
    float closestDistance = std::numeric_limits<float>::max();
    pf::Ref<pf::Object> behind;
    std::vector<pf::Ref<pf::Object>> after;

    void Consider(pf::Object& chunk);
    std::vector<pf::Ref<pf::Object>> Kept() const;
};

/// A mask record of the chunk's size and placement with no pixels yet.
GroundDestructionInformation StartMaskRecord(const BrkDestructible& mask);
/// Copies `count` pixels from `first` into a record started from the same mask; never past either's size.
/// Returns the index after the last pixel copied.
std::size_t CopyMaskPixels(const BrkDestructible& mask, GroundDestructionInformation& record,
                           std::size_t first, std::size_t count);
/// Adds one kept chunk, its mask copied whole, to the snapshot (x, mask and, for the first, the starting
/// flag). A chunk without a destructible mask is saved with an empty one.
void AddKeptChunk(pf::Object& chunk, SessionSnapshot& into);
/// The same with a mask record gathered beforehand.
void AddKeptChunk(pf::Object& chunk, GroundDestructionInformation mask, SessionSnapshot& into);
/// Stores the snapshot's kept ground and pickaxe pose in the hub's fields, and the pickup cutoff.
void KeepSavedWorld(SaveFileHandler& hub, const SessionSnapshot& snapshot, float cutoff);

/// One step of the pickup pruning: drops the record at `index` when it lies behind the cutoff (and keeps
/// `index`), else moves on. Returns whether `index` is still inside the list.
bool PrunePickupStep(std::vector<ActiveGemData>& live, std::size_t& index, float cutoff);

/// The kept chunks, their masks and the pruned pickups, all at once, into the snapshot and the hub's
/// restored-ground fields. Prunes the live pickup list for good. Main thread.
void SelectKeptWorld(SaveFileHandler& hub, SessionSnapshot& into);

/// Sets every key of the key table in order, into the global and the cave file in memory; no disk access.
/// Throws `pf::StorageError` when there is nothing to save (no kept chunk).
void WriteSessionKeys(const SessionSnapshot& snapshot, pf::SaveFile& global, pf::SaveFile& cave);

/// The files of one save: the temporary and the main name of each entry, the global entry last.
struct SaveFileSet {
    std::vector<std::string> temp, main;
    std::size_t cave = 0; ///< The entry of the cave being saved.
};

/// How a session save ended, and the lines it has to log. The lines are kept rather than logged, since
/// the engine's log belongs to the main thread.
struct SaveOutcome {
    enum class Result { Saved, WriteFailed, RotateFailed };
    Result result = Result::Saved;
    std::vector<pf::Log::Line> lines;
    bool saved() const { return result == Result::Saved; }
};

/// Writes the snapshot's keys into fresh temporary files of the cave and the global entry, commits both,
/// then rotates every existing temporary file over its main file (keeping the old main file as the
/// backup). A failed write deletes the temporary files and leaves the main files as they were. No world
/// access: safe on a worker thread while nothing else uses these files.
SaveOutcome WriteAndRotate(const pf::Storage& storage, const SessionSnapshot& snapshot,
                           const SaveFileSet& files);

/// The same for temporary files already holding keys written earlier on the main thread: sets the
/// snapshot's keys into them and goes on as above.
SaveOutcome WriteAndRotate(const pf::Storage& storage, const SessionSnapshot& snapshot,
                           const SaveFileSet& files, pf::SaveFile global, pf::SaveFile cave);

/// Promotes every existing temporary file of the set over its main file, in order, keeping each old main
/// file as its backup. A failure stops the rest and is added to the outcome.
void RotateSaveFiles(const pf::Storage& storage, const SaveFileSet& files, SaveOutcome& outcome);

/// At launch, before anything reads or writes: a save whose writing had finished (its global temporary
/// file is whole) is rotated to its end, so that the cave and global files belong together; any other
/// temporary file is deleted.
void SettleLeftoverSaves(const pf::Storage& storage, const SaveFileSet& allFiles, SaveOutcome& outcome);

/// Puts a save's lines into the game's log, at their levels. Main thread.
void LogOutcome(pf::Log& log, const SaveOutcome& outcome);

} // namespace delvari
