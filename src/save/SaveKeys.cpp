/*
 * Defines which keys a session's files hold, as one table whose rows each know how to write a key,
 * read it, and fill in a default when it is absent. Reading walks the table for one side, global
 * or cave, and then makes the checks that involve several keys. Row order matters, because some
 * rows look at snapshot fields that earlier rows have just set. A value that cannot be used
 * rejects the file by an exception, while one that is merely out of range is moved to the nearest
 * allowed value.
 */
#include "save/SaveKeys.h"

#include "platform/storage/SaveFile.h"
#include "save/RoundTripDate.h"
#include "save/SaveKeyRows.h"
#include "save/SaveKeysRecords.h"
#include "save/SessionSnapshot.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace delvari {
namespace {

using pf::StorageError;
using pf::StorageFault;
using Snapshot = SessionSnapshot;
constexpr auto G = SaveFileSide::Global;
constexpr auto C = SaveFileSide::Cave;
using rows::AtLeastZero;
using rows::Field;
using rows::Level;
using rows::ReadValue;
using rows::Reject;
using rows::UpTo;

const char* AboveZero(const int& value) { return value <= 0 ? "not above zero" : nullptr; }
const char* AtLeastOne(const int& value) { return value < 1 ? "below one" : nullptr; }

// 8192 pixels a side, so the product in BadMask is at most 67,108,864.
constexpr int largestMaskSide = 1 << 13; ///< Far above any chunk's mask; guards the pixel count.

const char* BadMask(const GroundDestructionInformation& mask) {
    // Negative sizes must be refused before the casts below, where -1 would turn into a huge
    // unsigned number. A 4 by 3 mask passes only with 12 entries, and a 0 by 0 mask only with
    // none.
    if (mask.AlphaWidth < 0 || mask.AlphaHeight < 0) return "a mask of negative size";
    if (mask.AlphaWidth > largestMaskSide || mask.AlphaHeight > largestMaskSide) return "a mask too large";
    const auto pixels =
        static_cast<std::size_t>(mask.AlphaWidth) * static_cast<std::size_t>(mask.AlphaHeight);
    return mask.AlphaData.size() == pixels ? nullptr : "a mask whose pixels do not match its size";
}

const char* BadMasks(const std::vector<GroundDestructionInformation>& masks) {
    for (const auto& mask : masks)
        if (const char* why = BadMask(mask)) return why;
    return nullptr;
}

/// Whether the player may stand in the global file's cave: one of the game's, and not one that the file
/// itself records as locked (the game always records the open caves with the cave).
bool CaveOpen(const pf::SaveFile& file, const Snapshot& s, const SaveLimits& limits) {
    const int cave = s.currentCave;
    if (cave < 0 || cave >= limits.caves) return false;
    const auto at = static_cast<std::size_t>(cave);
    // A list too short to reach the cave counts as locked, so it is not read past its end.
    const auto flag = [at](const std::vector<bool>& open) { return at < open.size() && open[at]; };
    // A file without the key cannot call any cave locked, so its cave is accepted. With the key,
    // cave 2 needs its flag set in either the limits' list or the one just read.
    return cave == 0 || !file.Has("cavesUnlocked") || flag(limits.openCaves) || flag(s.cavesUnlocked);
}

SaveKey SaveTime() {
    SaveKey key{"PauseTime", "date-time", G, nullptr, nullptr, nullptr};
    key.write = [](const Snapshot& s, pf::SaveFile& f) { f.Set("PauseTime", s.savedAt); };
    key.read = [](const pf::SaveFile& f, Snapshot& s, const SaveLimits&) {
        // There is no default for this key, so a file without it leaves the snapshot's savedAt
        // untouched.
        s.savedAt = f.Get<pf::DateTime>("PauseTime");
    };
    return key;
}

SaveKey CaveVisitTime() {
    SaveKey key = Field<std::int64_t>("timePassedSinceCaveVisit_byCave", "long", C,
                                      &Snapshot::timePassedSinceCaveVisit_byCave);
    // Replaces the writer that Field made. What goes to the file is the moment of this save in
    // local ticks, not the snapshot's field, which only receives the value read. Despite the key's
    // name, the stored number is therefore a point in time and not a span.
    key.write = [](const Snapshot& s, pf::SaveFile& f) {
        f.Set("timePassedSinceCaveVisit_byCave", LocalTicks(s.savedAt));
    };
    return key;
}

/// The chunk count is stored for the ground rebuild; the snapshot keeps it as the length of its lists.
SaveKey ChunkCount() {
    SaveKey key{"numberOfAllGrounds_byCave", "int", C, nullptr, nullptr, nullptr};
    key.write = [](const Snapshot& s, pf::SaveFile& f) {
        f.Set("numberOfAllGrounds_byCave", static_cast<int>(s.allGroundDestrInfo_byCave.size()));
    };
    key.read = [](const pf::SaveFile& f, Snapshot& s, const SaveLimits&) {
        // The masks must have been read by now, so this row has to stay behind theirs in the
        // table. A count of 5 beside 4 masks rejects the file; where the mask key is absent the
        // list is empty and only 0 passes.
        const int count = f.Get<int>("numberOfAllGrounds_byCave");
        if (count != static_cast<int>(s.allGroundDestrInfo_byCave.size()))
            Reject("numberOfAllGrounds_byCave", "a chunk count that differs from the masks");
    };
    return key;
}

/// Without a saved pose the pickaxe starts at the (restored) home base.
SaveKey PickaxePosition() {
    SaveKey key = Field<pf::Vec3>("lastPickaxePos_byCave", "vector3", C, &Snapshot::lastPickaxePos_byCave);
    // Copies whatever home base the snapshot holds at this point, so the homeBase_byCave row must
    // come earlier, whether it was read or defaulted.
    key.absent = [](Snapshot& s) { s.lastPickaxePos_byCave = s.homeBase_byCave; };
    return key;
}

void Append(std::vector<SaveKey>& table, std::vector<SaveKey> rows) {
    table.insert(table.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

// A row without a default keeps what the snapshot held before the read, so the caller has to fill
// those fields beforehand. Checks run before bounds: a playerLevel of 0 rejects the file, while
// one above the highest level is lowered to it. The name is the key in the file, so after renaming
// a row, existing saves count as lacking it.
std::vector<SaveKey> BuildTable() {
    using Gems = std::vector<ActiveGemData>;
    using Masks = std::vector<GroundDestructionInformation>;
    std::vector<SaveKey> table{
        SaveTime(),
        Field<int>("currentCave", "int", G, &Snapshot::currentCave),
        Field<std::string>("lastSavedVersion", "string", G, &Snapshot::version),
        Field<float>("previousSpawnDistance_byCave", "float", C, &Snapshot::previousSpawnDistance_byCave,
                     0.f),
        Field<Gems>("activeGemData_byCave", "list of ActiveGemData", C, &Snapshot::activeGemData_byCave,
                    Gems{}),
        Field<float>("lastDistanceInstantiated_byCave", "float", C,
                     &Snapshot::lastDistanceInstantiated_byCave, 0.f),
        Field<Masks>("allGroundDestrInfo_byCave", "list of GroundDestructionInformation", C,
                     &Snapshot::allGroundDestrInfo_byCave, Masks{}, BadMasks),
        ChunkCount(),
        Field<std::vector<float>>("xPosOfAllSavedGrounds_byCave", "list of float", C,
                                  &Snapshot::xPosOfAllSavedGrounds_byCave, std::vector<float>{}),
        CaveVisitTime(),
        Field<bool>("startingGroundInSaveFile_byCave", "bool", C, &Snapshot::startingGroundInSaveFile_byCave,
                    false),
        Field<pf::Vec3>("homeBase_byCave", "vector3", C, &Snapshot::homeBase_byCave,
                        pf::Vec3{freshHomeBaseX, 0, 0}),
        // Without a saved checkpoint the snapshot holds the scene's checkpoint spacing.
        Field<float>("lastCheckpointXPos_byCave", "float", C, &Snapshot::lastCheckpointXPos_byCave),
        Field<int>("coins", "int", G, &Snapshot::coins, 150000, AtLeastZero),
        Field<int>("pocketCoins", "int", G, &Snapshot::pocketCoins, std::nullopt, AtLeastZero),
        Field<float>("oxygen", "float", G, &Snapshot::oxygen, std::nullopt, nullptr,
                     UpTo<&SaveLimits::fullOxygen>()),
        Field<int>(
            "playerLevel", "int", G, &Snapshot::playerLevel, std::nullopt, AtLeastOne,
            [](const int& level, const SaveLimits& limits) { return std::min(level, limits.highestLevel); }),
        Field<int>("xp", "int", G, &Snapshot::xp, std::nullopt, AtLeastZero),
        Field<int>("tut_currentStep", "int", G, &Snapshot::tut_currentStep, std::nullopt, AtLeastZero),
        Field<int>("tutGemsCollected", "int", G, &Snapshot::tutGemsCollected, std::nullopt, AtLeastZero),
    };
    Append(table, rows::MuseumRows());
    Append(table, rows::SettingsRows());
    Append(table,
           {
               Field<int>("xpForNextLevel", "int", G, &Snapshot::xpForNextLevel, std::nullopt, AboveZero),
               Field<float>("health", "float", G, &Snapshot::health, std::nullopt, nullptr,
                            UpTo<&SaveLimits::fullHealth>()),
               Level("speed_level", &Snapshot::speed_level),
               Level("strength_level", &Snapshot::strength_level),
               Level("durability_level", &Snapshot::durability_level),
               Level("flashlight_level", &Snapshot::flashlight_level),
               Level("luck_level", &Snapshot::luck_level),
               Field<bool>("shownRatingPanel", "bool", G, &Snapshot::shownRatingPanel),
           });
    Append(table, rows::StatisticsRows());
    Append(table, rows::ShopAndMissionRows());
    Append(table, rows::TreasureRows());
    Append(table, rows::PotionTimerRows());
    Append(table, rows::StreakRows());
    Append(table, rows::DoubleXPRows());
    Append(table, rows::PotionLevelRows());
    Append(table, rows::TntRows());
    Append(table, rows::CaveRows());
    Append(table, rows::HazardRows());
    Append(table, rows::PairRows());
    // These follow the home base row, as the pickaxe's default position needs. The saved angle
    // passes through pf::OneTurnDegrees on reading.
    Append(
        table,
        {
            PickaxePosition(),
            Field<float>("lastPickaxeRot_byCave", "float", C, &Snapshot::lastPickaxeRot_byCave, 0.f, nullptr,
                         [](const float& degrees, const SaveLimits&) { return pf::OneTurnDegrees(degrees); }),
        });
    return table;
}

} // namespace

const std::vector<SaveKey>& SessionSaveKeys() {
    // Built on the first call and shared from then on; the language guarantees a single
    // initialisation even when two threads arrive together.
    static const std::vector<SaveKey> table = BuildTable();
    return table;
}

// Keys that the table does not list are ignored. When a read throws, the rows before it have
// already changed the snapshot, so the caller must not go on using it as a complete session.
void ReadSessionKeys(const pf::SaveFile& file, SaveFileSide side, SessionSnapshot& into,
                     const SaveLimits& limits) {
    for (const SaveKey& key : SessionSaveKeys()) {
        if (key.file != side) continue;
        if (file.Has(key.name))
            key.read(file, into, limits);
        else if (key.absent)
            key.absent(into);
    }
    // Waits until after the loop because the two lists come from separate rows. An absent key
    // gives an empty list, so 3 masks without any positions are rejected too.
    if (side == C && into.xPosOfAllSavedGrounds_byCave.size() != into.allGroundDestrInfo_byCave.size())
        Reject("xPosOfAllSavedGrounds_byCave", "a list of chunk positions that differs from the masks");
    if (side == C) BringIntoCave(into, limits);
    // A cave that is no cave, or one still locked, is no place to stand: the first cave always is.
    if (side == G && !CaveOpen(file, into, limits)) into.currentCave = 0;
}

// Gives the same result for one side as reading a file with none of its keys, but without the
// checks across keys. Fields that have no default keep their value, and table order matters here
// as well.
void ApplySessionDefaults(SaveFileSide side, SessionSnapshot& into) {
    for (const SaveKey& key : SessionSaveKeys())
        if (key.file == side && key.absent) key.absent(into);
}

std::int64_t LocalTicks(std::chrono::system_clock::time_point time) {
    // The offset is looked up for the given time, not for now, so a summer date gets its summer
    // offset. localtime_r fills the caller's struct, where localtime would use a buffer shared
    // between threads.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    // Nanoseconds divided by 100 give ticks. One second after the Unix epoch in a zone one hour
    // ahead adds (1 + 3600) * 10,000,000 = 36,010,000,000 ticks to ticksAtUnixEpoch. The cast
    // keeps the offset's multiplication in 64 bits.
    return ticksAtUnixEpoch +
           (sinceEpoch.count() + static_cast<std::int64_t>(local.tm_gmtoff) * 1'000'000'000) / 100;
}

} // namespace delvari
