#pragma once
// The pieces the key table's rows are made of, shared by the files that add rows to it.
#include "platform/storage/SaveFile.h"
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace delvari::rows {

/// A value check: the reason a value is unusable, or null when it is fine.
template <class T> using Check = std::function<const char*(const T&)>;
/// A range: the nearest value in it, for a value that is usable but outside it. The nearest value keeps more
/// of the player's progress than the save before would.
template <class T> using Bound = std::function<T(const T&, const SaveLimits&)>;

[[noreturn]] inline void Reject(const std::string& key, const char* why) {
    throw pf::StorageError(pf::StorageFault::Malformed, "key '" + key + "': " + why);
}

template <class T> T ReadValue(const pf::SaveFile& file, const std::string& key) {
    // Every float, however deep in a record, must be a number: NaN would spread through the physics.
    return file.GetFinite<T>(key, T{});
}

/// A key that holds one field of the snapshot. `absent` is its default; without one the snapshot keeps
/// its value. A value that fails `check` makes the file unusable; one outside `bound` is brought into it.
template <class T>
SaveKey Field(const char* name, const char* type, SaveFileSide side, T SessionSnapshot::*field,
              std::optional<T> absent = std::nullopt, Check<T> check = nullptr, Bound<T> bound = nullptr) {
    SaveKey key{name, type, side, nullptr, nullptr, nullptr};
    key.write = [name, field](const SessionSnapshot& s, pf::SaveFile& f) { f.Set(name, s.*field); };
    key.read = [name, field, check, bound](const pf::SaveFile& f, SessionSnapshot& s,
                                           const SaveLimits& limits) {
        T value = ReadValue<T>(f, name);
        if (check)
            if (const char* why = check(value)) Reject(name, why);
        s.*field = bound ? bound(value, limits) : std::move(value);
    };
    if (absent) key.absent = [field, value = *absent](SessionSnapshot& s) { s.*field = value; };
    return key;
}

inline const char* AtLeastZero(const int& value) { return value < 0 ? "below zero" : nullptr; }

/// A float key brought into [0, the limit that `most` picks].
template <float SaveLimits::*most> Bound<float> UpTo() {
    return [](const float& value, const SaveLimits& limits) { return std::clamp(value, 0.f, limits.*most); };
}

/// A pickaxe level of the global file, from 0 to the highest level.
inline SaveKey Level(const char* name, float SessionSnapshot::*field) {
    return Field<float>(name, "float", SaveFileSide::Global, field, std::nullopt, nullptr,
                        UpTo<&SaveLimits::maxLevel>());
}

std::vector<SaveKey> PairRows(); ///< The ids that tell which files of the session belong together.
// The rows of the features that keep their state in the global file, by where they stand in the table.
std::vector<SaveKey> StatisticsRows();
std::vector<SaveKey> MuseumRows();
std::vector<SaveKey> SettingsRows();
std::vector<SaveKey> ShopAndMissionRows();
std::vector<SaveKey> StreakRows();
std::vector<SaveKey> TntRows();
std::vector<SaveKey> TreasureRows();
std::vector<SaveKey> PotionTimerRows();
std::vector<SaveKey> DoubleXPRows();
std::vector<SaveKey> PotionLevelRows();
std::vector<SaveKey> CaveRows();   ///< The open caves, in the global file.
std::vector<SaveKey> HazardRows(); ///< The current cave's hazards, in its file.

} // namespace delvari::rows
