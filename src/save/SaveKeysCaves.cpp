// The caves' keys: which caves are open (global), and the current cave's live hazards (its own file).
#include "caves/CaveUnlock.h"
#include "caves/hazards/CaveEventManager.h"
#include "platform/storage/Codec.h"
#include "save/Restore.h"
#include "save/SaveFeatures.h"
#include "save/SaveKeyRows.h"
#include "save/SaveParts.h"

#include <cmath>

namespace delvari {
namespace {

using Snapshot = SessionSnapshot;
constexpr auto G = SaveFileSide::Global;
constexpr auto C = SaveFileSide::Cave;

/// The keys of one hazard kind. A flag says whether any was saved; the values are parallel lists, one
/// entry a hazard, or single values for the kinds of which there is one at a time. Empty: not kept.
struct HazardKeys {
    // Names the row in the key table as well. It is written even when there are no hazards, as
    // false.
    const char* flag;
    const char* positions;
    // A list that is not kept is an empty string, not null: WriteList and ReadList look at the
    // first character without a null check.
    const char* scales = "";
    const char* speeds = "";
    const char* badness = "";
    const char* rotations = "";
    const char* lifetime = "";
    // When set, only the position and the lifetime are written and read; the companion lists are
    // passed over.
    bool single = false;
};

// clang-format off
const HazardKeys hazardKeys[CaveEventManager::kinds] = {
    {"bouldersToSpawn", "allActiveBoulderPositions", "allActiveBoulderScales", "allActiveBoulderFallSpeeds"},
    {"sandstormToSpawn", "sandstormPosition", "", "", "", "", "sandstormLifetime", true},
    {"lasersToSpawn", "allActiveLaserPositions"},
    {"alienOrbToSpawn", "alienOrbPosition", "", "", "", "", "alienOrbLifetime", true},
    {"icyclesToSpawn", "allActiveIcyclePositions", "allActiveIcycleScales", "allActiveIcycleFallSpeeds"},
    {"radialLasersToSpawn", "allActiveRadialLaserPositions"},
    {"showerGemsToSpawn", "allActiveShowerGemPositions", "allActiveShowerGemScales", "allActiveShowerGemFallSpeeds",
     "allActiveShowerGemBadness"},
    {"cloudToSpawn", "cloudPosition", "", "", "", "", "cloudLifetime", true},
    {"shardsToSpawn", "allActiveShardPositions", "", "", "", "allActiveShardRotations"},
    {"toxicCrystalsToSpawn", "allActiveToxicCrystalPositions"},
    {"miniTNTsToSpawn", "allActiveMiniTNTPositions", "", "", "", "allActiveMiniTNTRotations"},
    {"beesToSpawn", "allActiveBeePositions", "allActiveBeeScales", "allActiveBeeMoveSpeeds"},
};
// clang-format on

constexpr float unsavedLifetime = 35;

// The file holds a full quaternion while SavedHazard holds one angle in degrees; this and
// DegreesAboutZ convert between them.
glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }
// For a turn about z alone, z is the sine and w the cosine of half the angle, hence the doubling:
// 90 degrees is stored as about 0.707 and 0.707, atan2 gives 45, and the result is 90 again. The x
// and y parts are ignored. Angles beyond a full turn come back as an equivalent one, so 400
// returns as -320.
float DegreesAboutZ(const glm::quat& q) { return glm::degrees(2 * std::atan2(q.z, q.w)); }

/// Writes one companion list, taking `value` of every hazard.
template <class T, class Get>
void WriteList(pf::SaveFile& f, const char* key, const std::vector<SavedHazard>& hazards, Get value) {
    if (!*key) return;
    std::vector<T> list;
    list.reserve(hazards.size());
    for (const SavedHazard& h : hazards)
        list.push_back(value(h));
    // Entry i belongs to hazard i in every list, so all the lists must be written from the same
    // vector in the same order.
    f.Set(key, list);
}

/// Reads one companion list into the hazards; an absent list, or a short one, leaves the rest as they are.
template <class T, class Put>
void ReadList(const pf::SaveFile& f, const char* key, std::vector<SavedHazard>& hazards, Put put) {
    if (!*key || !f.Has(key)) return;
    const auto list = rows::ReadValue<std::vector<T>>(f, key);
    // The shorter length rules. With three hazards and two scales, the third keeps the scale it
    // was made with; with five scales, the last two are ignored.
    for (std::size_t i = 0; i < std::min(list.size(), hazards.size()); ++i)
        put(hazards[i], list[i]);
}

// With no hazards, the flag alone is set and the other keys are not touched, so a reader has to go
// by the flag and not by whether the lists are present.
void WriteHazards(const HazardKeys& keys, const std::vector<SavedHazard>& hazards, pf::SaveFile& f) {
    f.Set(keys.flag, !hazards.empty());
    if (hazards.empty()) return;
    if (keys.single) {
        // A single kind stores one value instead of a list; if the vector holds more than one
        // hazard, the last is the one kept.
        f.Set(keys.positions, hazards.back().position);
        f.Set(keys.lifetime, hazards.back().lifetime);
        return;
    }
    WriteList<pf::Vec3>(f, keys.positions, hazards, [](const SavedHazard& h) { return h.position; });
    WriteList<float>(f, keys.scales, hazards, [](const SavedHazard& h) { return h.scale; });
    WriteList<float>(f, keys.speeds, hazards, [](const SavedHazard& h) { return h.speed; });
    WriteList<bool>(f, keys.badness, hazards, [](const SavedHazard& h) { return h.isBad; });
    WriteList<glm::quat>(f, keys.rotations, hazards, [](const SavedHazard& h) { return AboutZ(h.rotation); });
}

// The positions decide how many hazards there are; the companion lists then fill in fields of
// hazards that already exist. Reading a list before the positions would find an empty vector and
// drop its values.
std::vector<SavedHazard> ReadHazards(const HazardKeys& keys, const pf::SaveFile& f) {
    std::vector<SavedHazard> hazards;
    if (!rows::ReadValue<bool>(f, keys.flag)) return hazards;
    if (keys.single) {
        if (!f.Has(keys.positions)) return hazards;
        SavedHazard h;
        h.position = rows::ReadValue<pf::Vec3>(f, keys.positions);
        // A position saved without a lifetime still gives a hazard, with the fallback of 35.
        h.lifetime = f.Has(keys.lifetime) ? rows::ReadValue<float>(f, keys.lifetime) : unsavedLifetime;
        hazards.push_back(h);
        return hazards;
    }
    if (f.Has(keys.positions))
        for (const pf::Vec3& at : rows::ReadValue<std::vector<pf::Vec3>>(f, keys.positions))
            hazards.push_back(SavedHazard{at});
    ReadList<float>(f, keys.scales, hazards, [](SavedHazard& h, float v) { h.scale = v; });
    ReadList<float>(f, keys.speeds, hazards, [](SavedHazard& h, float v) { h.speed = v; });
    ReadList<bool>(f, keys.badness, hazards, [](SavedHazard& h, bool v) { h.isBad = v; });
    ReadList<glm::quat>(f, keys.rotations, hazards,
                        [](SavedHazard& h, const glm::quat& q) { h.rotation = DegreesAboutZ(q); });
    return hazards;
}

// Kinds count from 1, so kind 1 uses entry 0 of hazardKeys. The row carries no absent action, so a
// missing flag leaves the snapshot's hazards as they are. The lambdas may hold a reference to the
// entry because the array lives as long as the program.
SaveKey HazardRow(int kind) {
    const HazardKeys& keys = hazardKeys[kind - 1];
    SaveKey key{keys.flag, "bool", C, nullptr, nullptr, nullptr};
    key.write = [kind, &keys](const Snapshot& s, pf::SaveFile& f) {
        // The table has a row for every kind, but only the one matching the current cave acts.
        // Without this test, each row would write the same hazards under its own keys.
        if (CaveEventManager::KindOfCave(s.currentCave) == kind) WriteHazards(keys, s.hazards, f);
    };
    // Depends on currentCave already being in the snapshot, so the global file has to be read
    // before the cave's.
    key.read = [kind, &keys](const pf::SaveFile& f, Snapshot& s, const SaveLimits&) {
        if (CaveEventManager::KindOfCave(s.currentCave) == kind) s.hazards = ReadHazards(keys, f);
    };
    return key;
}

} // namespace

// No check on the list's length is given here; ApplyCaves copes with a list that is shorter or
// longer than the game's.
std::vector<SaveKey> rows::CaveRows() {
    return {Field<std::vector<bool>>("cavesUnlocked", "list of bool", G, &Snapshot::cavesUnlocked)};
}

std::vector<SaveKey> rows::HazardRows() {
    std::vector<SaveKey> table;
    for (int kind = 1; kind <= CaveEventManager::kinds; ++kind)
        table.push_back(HazardRow(kind));
    return table;
}

// Needs currentCave set in the snapshot beforehand, as it selects the kind of hazard to collect.
void CopyCaveValues(const SaveParts& parts, SessionSnapshot& into) {
    into.cavesUnlocked = parts.unlocks->cavesUnlocked;
    into.hazards = parts.hazards->SaveableHazards(CaveEventManager::KindOfCave(into.currentCave));
}

// Acts in two loading states and does nothing in the others. Unlocks are merged, not replaced:
// open flags {1,0,0} and saved flags {0,1} give {1,1,0}.
void SessionRestore::ApplyCaves(LoadingState state, const SaveParts& parts) const {
    using enum LoadingState;
    if (state == caveData && Has("cavesUnlocked")) {
        auto& open = parts.unlocks->cavesUnlocked;
        // A flag once set stays set; a file of another length leaves the rest as they are.
        for (std::size_t i = 0; i < std::min(open.size(), values_.cavesUnlocked.size()); ++i)
            open[i] = open[i] || values_.cavesUnlocked[i];
        // Both refreshes come after the merge, so that they work from the final flags.
        parts.unlocks->RefreshLockedUnlockedCavesUI();
        parts.unlocks->RefreshCavePrices();
    }
    if (state == hazards) {
        const int kind = CaveEventManager::KindOfCave(values_.currentCave);
        for (const SavedHazard& saved : values_.hazards)
            parts.hazards->RestoreHazard(kind, saved);
    }
}

} // namespace delvari
