#pragma once
#include "caves/CaveNames.h"
#include "session/dive/HomeBaseHandler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class SaveFile;
}

namespace delvari {

struct SessionSnapshot;

/// Which file of the session a key lives in: the global one, or the current cave's.
enum class SaveFileSide { Global, Cave };

/// What the reading of a file may hold against its values, and the ranges it brings them into.
struct SaveLimits {
    int caves = caveCount;       ///< Cave numbers run from 0 below this.
    std::vector<bool> openCaves; ///< The caves open whatever a file says; cave 0 always is.
    int chests = 0; ///< Chest types: chest numbers run from 0 below this; 0 checks only for a negative one.
    /// Whether the scene has an object of a stored name; without it stored references are not checked.
    std::function<bool(std::string_view)> sceneHas;
    float maxLevel = 30;                                ///< The pickaxe's levels run from 0 to this.
    float fullHealth = 100;                             ///< The pickaxe's health, and
    float fullOxygen = 100;                             ///< the oxygen, run from 0 to these.
    float loudest = 1;                                  ///< The volumes run from 0 to this.
    float potionInterval = 1200;                        ///< Seconds from one super potion to the next,
    float superModeLength = 50;                         ///< of a super mode,
    float doubleXPLength = 45;                          ///< and of a double experience.
    int highestLevel = std::numeric_limits<int>::max(); ///< The last level the experience table reaches.
    // The reach of a cave: from the camera's barrier behind the home base to the end of the built ground.
    float chunkLength = 46;       ///< A ground chunk's length: the ground ends this far past the last chunk.
    float behindHomeBase = 10;    ///< How far behind the home base the barrier stands.
    float checkpointSpacing = 50; ///< From one checkpoint to the next, plus the cave number.
    /// The date of the load, when there is one: nothing due is put off past the next local midnight.
    std::optional<std::chrono::system_clock::time_point> now;
};

/// One session save key: its name, its stored type, its file, and how it goes from the snapshot into the
/// file and back. Reading a present key checks its value (a bad one is a `pf::StorageError`); an absent key
/// sets its default, or keeps the snapshot's value when it has none (`absent` is then empty).
struct SaveKey {
    std::string name;
    std::string type;
    SaveFileSide file;
    std::function<void(const SessionSnapshot&, pf::SaveFile&)> write;
    std::function<void(const pf::SaveFile&, SessionSnapshot&, const SaveLimits&)> read;
    std::function<void(SessionSnapshot&)> absent;
};

/// Where a cave's home base stands until it is first moved; it only moves on from there.
inline constexpr float freshHomeBaseX = HomeBaseHandler::freshHomeBase.x;

/// Brings the cave file's distances and positions, read into `values`, into the reach of the cave's saved
/// ground; the global file's values (the cave number) are read before.
void BringIntoCave(SessionSnapshot& values, const SaveLimits& limits);

/// Every session save key, in the order a save writes them: the one place that names a key, its type,
/// its file and its default. Later features add their keys as rows.
const std::vector<SaveKey>& SessionSaveKeys();

/// Reads every key of one side from `file` into the snapshot, then checks that the values agree with
/// each other. Throws `pf::StorageError` at the first bad value.
void ReadSessionKeys(const pf::SaveFile& file, SaveFileSide side, SessionSnapshot& into,
                     const SaveLimits& limits);

/// Sets the defaults of every key of one side, as for a file that holds none of them.
void ApplySessionDefaults(SaveFileSide side, SessionSnapshot& into);

/// The local time as the count of 100-nanosecond ticks since the first day of year 1.
std::int64_t LocalTicks(std::chrono::system_clock::time_point time);

} // namespace delvari
