// The key table's rows for the treasure hunts, the super potions and the double experience.
#include "save/SaveKeyRows.h"

namespace delvari::rows {
namespace {

using Snapshot = SessionSnapshot;
constexpr auto G = SaveFileSide::Global;
constexpr auto C = SaveFileSide::Cave;

// Takes the row from Field and replaces only its read, because the range depends on the limits of
// the load. With chests at 5, numbers 0 to 4 pass and 5 is refused; with chests at 0, 5 passes and
// only a negative number is refused. The snapshot is assigned after the check.
SaveKey ChestNumber() {
    // Constexpr, so that the lambda below can use the name without a capture.
    constexpr const char* name = "randomTreasureIndex_byCave";
    SaveKey key = Field<int>(name, "int", C, &Snapshot::randomTreasureIndex_byCave);
    key.read = [](const pf::SaveFile& f, Snapshot& s, const SaveLimits& limits) {
        const int chest = ReadValue<int>(f, name);
        if (chest < 0 || (limits.chests > 0 && chest >= limits.chests)) Reject(name, "no such chest");
        s.randomTreasureIndex_byCave = chest;
    };
    return key;
}

} // namespace

// Only the hunt's elapsed time is bounded here: a stored -3 becomes 0, and no upper limit applies.
// The spawn target is taken without a bound, since its range depends on the cave's ground and the
// last gem; BringIntoCave clamps it once those values are read.
std::vector<SaveKey> TreasureRows() {
    return {
        Field<bool>("searchingForTreasures_byCave", "bool", C, &Snapshot::searchingForTreasures_byCave,
                    false),
        Field<float>("targetTreasureSpawn_byCave", "float", C, &Snapshot::targetTreasureSpawn_byCave, 0.f),
        // A cave never visited starts counting down to its first hunt.
        Field<bool>("countDownTimerForNextHunt_byCave", "bool", C,
                    &Snapshot::countDownTimerForNextHunt_byCave, true),
        Field<float>("timePassedSinceLastHunt_byCave", "float", C, &Snapshot::timePassedSinceLastHunt_byCave,
                     0.f, nullptr,
                     [](const float& seconds, const SaveLimits&) { return std::max(seconds, 0.f); }),
        ChestNumber(),
    };
}

// These rows give no default, so a file without the keys leaves the snapshot's values standing.
// UpTo names a member of SaveLimits rather than a number, so the range comes from the limits of
// each load and not from the time the table is built.
std::vector<SaveKey> PotionTimerRows() {
    return {
        Field<float>("timeTillPotion", "float", G, &Snapshot::timeTillPotion, std::nullopt, nullptr,
                     UpTo<&SaveLimits::potionInterval>()),
        Field<bool>("superMode", "bool", G, &Snapshot::superMode),
        Field<float>("superModeTimer", "float", G, &Snapshot::superModeTimer, std::nullopt, nullptr,
                     UpTo<&SaveLimits::superModeLength>()),
    };
}

std::vector<SaveKey> DoubleXPRows() {
    return {
        Field<bool>("doubleXP_activated", "bool", G, &Snapshot::doubleXP_activated),
        Field<float>("doubleXP_time_passed", "float", G, &Snapshot::doubleXP_time_passed, std::nullopt,
                     nullptr, UpTo<&SaveLimits::doubleXPLength>()),
    };
}

std::vector<SaveKey> PotionLevelRows() {
    return {
        Level("temp_durabilityLevel", &Snapshot::temp_durabilityLevel),
        Level("temp_flashlightLevel", &Snapshot::temp_flashlightLevel),
        Level("temp_luckLevel", &Snapshot::temp_luckLevel),
        Level("temp_speedLevel", &Snapshot::temp_speedLevel),
        Level("temp_strengthLevel", &Snapshot::temp_strengthLevel),
    };
}

} // namespace delvari::rows
