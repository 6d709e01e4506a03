// The key table's rows for the treasure hunts, the super potions and the double experience.
#include "save/SaveKeyRows.h"

namespace delvari::rows {
namespace {

using Snapshot = SessionSnapshot;
constexpr auto G = SaveFileSide::Global;
constexpr auto C = SaveFileSide::Cave;

SaveKey ChestNumber() {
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

std::vector<SaveKey> TreasureRows() {
    return {
        Field<bool>("searchingForTreasures_byCave", "bool", C, &Snapshot::searchingForTreasures_byCave,
                    false),
        Field<float>("targetTreasureSpawn_byCave", "float", C, &Snapshot::targetTreasureSpawn_byCave, 0.f),
        // A cave never visited starts counting down to its first hunt.
        Field<bool>("countDownTimerForNextHunt_byCave", "bool", C,
                    &Snapshot::countDownTimerForNextHunt_byCave, true),
        Field<float>("timePassedSinceLastHunt_byCave", "float", C, &Snapshot::timePassedSinceLastHunt_byCave,
                     0.f),
        ChestNumber(),
    };
}

std::vector<SaveKey> PotionTimerRows() {
    return {
        Field<float>("timeTillPotion", "float", G, &Snapshot::timeTillPotion),
        Field<bool>("superMode", "bool", G, &Snapshot::superMode),
        Field<float>("superModeTimer", "float", G, &Snapshot::superModeTimer),
    };
}

std::vector<SaveKey> DoubleXPRows() {
    return {
        Field<bool>("doubleXP_activated", "bool", G, &Snapshot::doubleXP_activated),
        Field<float>("doubleXP_time_passed", "float", G, &Snapshot::doubleXP_time_passed),
    };
}

std::vector<SaveKey> PotionLevelRows() {
    return {
        Field<float>("temp_durabilityLevel", "float", G, &Snapshot::temp_durabilityLevel),
        Field<float>("temp_flashlightLevel", "float", G, &Snapshot::temp_flashlightLevel),
        Field<float>("temp_luckLevel", "float", G, &Snapshot::temp_luckLevel),
        Field<float>("temp_speedLevel", "float", G, &Snapshot::temp_speedLevel),
        Field<float>("temp_strengthLevel", "float", G, &Snapshot::temp_strengthLevel),
    };
}

} // namespace delvari::rows
