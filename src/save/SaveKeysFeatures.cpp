// The key table's rows for the shop, the TNT, the statistics, the museum, the missions and the streak.
#include "save/RoundTripDate.h"
#include "save/SaveKeyRows.h"
#include "session/missions/LocalDay.h"

#include <fmt/format.h>

namespace delvari::rows {
namespace {

using Snapshot = SessionSnapshot;
constexpr auto G = SaveFileSide::Global;

// Any type not listed falls through to "list of float", so a statistic of a new type needs its own
// line here or its row carries the wrong type name.
template <class T> const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) return "int";
    if constexpr (std::is_same_v<T, float>) return "float";
    if constexpr (std::is_same_v<T, std::vector<int>>) return "list of int";
    return "list of float";
}

// The same index picks the entry in StatisticKeys and the value in the snapshot's statistics, so
// the two must stay in the same order. The type name starts empty and is filled in by the visit
// below, where the field's type is known.
SaveKey Statistic(std::size_t index) {
    const StatisticKey& stat = StatisticKeys()[index];
    SaveKey key{stat.name, "", G, nullptr, nullptr, nullptr};
    // The name is copied into the lambda, which is stored in the row and runs long after this
    // function has returned.
    key.write = [name = stat.name, index](const Snapshot& s, pf::SaveFile& f) {
        std::visit([&](const auto& value) { f.Set(name, value); }, s.statistics.at(index));
    };
    // The visit turns the field's variant alternative into the static type T. In(nullptr) stands
    // inside decltype and is never run; it only yields the pointer type from which T is taken.
    std::visit(
        [&](const auto& field) {
            using T = std::remove_pointer_t<decltype(field.In(nullptr))>;
            key.type = TypeName<T>();
            // Leaves only this lambda, with the type name set and read still empty; the line after
            // the visit fills that gap.
            if (!stat.restored) return; // measured anew by every load
            key.read = [name = stat.name, index, perCave = stat.perCave](const pf::SaveFile& f, Snapshot& s,
                                                                         const SaveLimits& limits) {
                // Read into a local first, so that a list of the wrong length is refused before
                // the snapshot changes. With 12 caves, a per-cave list of 11 entries is rejected;
                // a plain number has no length to check.
                T value = ReadValue<T>(f, name);
                if (perCave)
                    if constexpr (!std::is_arithmetic_v<T>)
                        if (value.size() != static_cast<std::size_t>(limits.caves))
                            Reject(name, "a list whose length is not one entry a cave");
                // Assigns the whole variant, so the entry holds a T afterwards whatever it held
                // before.
                s.statistics.at(index) = std::move(value);
            };
        },
        stat.field);
    // Calling an empty std::function throws, so a statistic that is not restored gets a read that
    // does nothing and leaves the snapshot's value.
    if (!key.read) key.read = [](const pf::SaveFile&, Snapshot&, const SaveLimits&) {};
    return key;
}

// Returns the reason for refusal, or null when all is well; a count of zero is accepted.
const char* NegativeCount(const std::map<std::string, int>& items) {
    for (const auto& [item, count] : items)
        if (count < 0) return "an item found fewer than zero times";
    return nullptr;
}

// Only the sign is checked: repeated numbers and large ones pass.
const char* NegativeIndex(const std::vector<int>& indices) {
    for (int index : indices)
        if (index < 0) return "a mission number below zero";
    return nullptr;
}

// Gives the first reason found, or null. A widget name is looked up only if it is not empty and
// the limits carry a scene lookup, so a load without a scene accepts any name.
const char* BadTool(const SavedTool& tool, const SaveLimits& limits) {
    if (tool.name.empty()) return "a tool without a name";
    if (tool.price < 0) return "a tool price below zero";
    for (const std::string* widget :
         {&tool.checkbox_On, &tool.checkbox_Off, &tool.priceTag, &tool.toolPriceText})
        if (!widget->empty() && limits.sceneHas && !limits.sceneHas(*widget))
            return "a tool widget not in the scene";
    return nullptr;
}

SaveKey Tools() {
    SaveKey key = Field<std::vector<SavedTool>>("tools", "list of ToolsBrain.Tool", G, &Snapshot::tools);
    // One bad tool refuses the whole list. The snapshot takes the tools only after all have
    // passed, so it never holds half a list.
    key.read = [](const pf::SaveFile& f, Snapshot& s, const SaveLimits& limits) {
        auto tools = ReadValue<std::vector<SavedTool>>(f, "tools");
        for (const SavedTool& tool : tools)
            if (const char* why = BadTool(tool, limits)) Reject("tools", why);
        s.tools = std::move(tools);
    };
    return key;
}

/// A moment kept as round-trip text. `written` is what a save writes, `read` where a load puts it.
SaveKey DateText(const char* name, pf::DateTime Snapshot::*written, pf::DateTime Snapshot::*read,
                 Bound<pf::DateTime> bound = nullptr) {
    SaveKey key{name, "string", G, nullptr, nullptr, nullptr};
    // Writing and reading may use different members: lastSessionDateTime is written from savedAt
    // but read into its own field, so a load does not overwrite savedAt.
    key.write = [name, written](const Snapshot& s, pf::SaveFile& f) {
        f.Set(name, RoundTripText(s.*written));
    };
    key.read = [name, read, bound](const pf::SaveFile& f, Snapshot& s, const SaveLimits& limits) {
        const auto moment = ParseRoundTrip(f.Get<std::string>(name));
        if (!moment) Reject(name, "a text that names no moment");
        // The bound works on the parsed moment and may be null, in which case the moment is taken
        // as stored.
        s.*read = bound ? bound(*moment, limits) : *moment;
    };
    return key;
}

/// The day's missions are drawn anew at the next local midnight at the latest.
pf::DateTime ResetByNextMidnight(const pf::DateTime& reset, const SaveLimits& limits) {
    // A reset stored three days ahead is pulled back to the coming midnight, while one already
    // past stays as it is. Without a load date, the stored moment is kept.
    return limits.now ? std::min(reset, LocalDay::StartOfNext(*limits.now)) : reset;
}

/// The title and completed flag of each daily slot, a slot's two keys together.
void AddMissionSlots(std::vector<SaveKey>& rows) {
    for (std::size_t slot = 0; slot < Snapshot::missionSlots; ++slot) {
        // Slot 0 gives MissionTitle_0 and MissionCompleted_0. The names are built at run time, so
        // each lambda keeps its own copy.
        const std::string title = fmt::format("MissionTitle_{}", slot),
                          completed = fmt::format("MissionCompleted_{}", slot);
        SaveKey titleKey{title, "string", G, nullptr, nullptr, nullptr};
        titleKey.write = [title, slot](const Snapshot& s, pf::SaveFile& f) {
            f.Set(title, s.missionTitles[slot]);
        };
        titleKey.read = [title, slot](const pf::SaveFile& f, Snapshot& s, const SaveLimits&) {
            s.missionTitles[slot] = f.Get<std::string>(title);
        };
        SaveKey completedKey{completed, "bool", G, nullptr, nullptr, nullptr};
        completedKey.write = [completed, slot](const Snapshot& s, pf::SaveFile& f) {
            // The cast hands Set a plain bool, whatever element type the container gives back.
            f.Set(completed, static_cast<bool>(s.missionsCompleted[slot]));
        };
        completedKey.read = [completed, slot](const pf::SaveFile& f, Snapshot& s, const SaveLimits&) {
            s.missionsCompleted[slot] = f.Get<bool>(completed);
        };
        rows.push_back(std::move(titleKey));
        rows.push_back(std::move(completedKey));
    }
}

} // namespace

// Rows follow the order of StatisticKeys, which also becomes their order in a save.
std::vector<SaveKey> StatisticsRows() {
    std::vector<SaveKey> rows;
    for (std::size_t i = 0; i < StatisticKeys().size(); ++i)
        rows.push_back(Statistic(i));
    return rows;
}

std::vector<SaveKey> MuseumRows() {
    using Items = std::map<std::string, int>;
    return {Field<Items>("collectedItems", "dictionary string to int", G, &Snapshot::collectedItems,
                         std::nullopt, NegativeCount)};
}

// The tools come first and the mission slots next, and a save writes them in that order. Of the
// two dates, only nextResetTime gets a bound; lastSessionDateTime is taken as parsed.
std::vector<SaveKey> ShopAndMissionRows() {
    std::vector<SaveKey> rows{Tools()};
    AddMissionSlots(rows);
    rows.push_back(DateText("lastSessionDateTime", &Snapshot::savedAt, &Snapshot::lastSessionDateTime));
    rows.push_back(Field<bool>("canRefreshMission", "bool", G, &Snapshot::canRefreshMission));
    rows.push_back(Field<std::vector<int>>("recentMissionIndices", "list of int", G,
                                           &Snapshot::recentMissionIndices, std::nullopt, NegativeIndex));
    rows.push_back(
        DateText("nextResetTime", &Snapshot::nextResetTime, &Snapshot::nextResetTime, ResetByNextMidnight));
    return rows;
}

// The login date is stored as a date-time value, unlike the moments that DateText keeps as text,
// so the two forms cannot be swapped without changing the file's format.
std::vector<SaveKey> StreakRows() {
    return {Field<int>("currentStreak", "int", G, &Snapshot::currentStreak, std::nullopt, AtLeastZero),
            Field<pf::DateTime>("lastLoginDate", "date-time", G, &Snapshot::lastLoginDate)};
}

// Only the volumes need a range, from 0 to the limits' loudest. No row has a default, so missing
// settings keep what the snapshot already holds.
std::vector<SaveKey> SettingsRows() {
    return {Field<float>("volume_Music", "float", G, &Snapshot::volume_Music, std::nullopt, nullptr,
                         UpTo<&SaveLimits::loudest>()),
            Field<float>("volume_Sounds", "float", G, &Snapshot::volume_Sounds, std::nullopt, nullptr,
                         UpTo<&SaveLimits::loudest>()),
            Field<bool>("setting_cameraShake", "bool", G, &Snapshot::setting_cameraShake),
            Field<bool>("setting_showTools", "bool", G, &Snapshot::setting_showTools),
            Field<bool>("setting_autosave", "bool", G, &Snapshot::setting_autosave),
            Field<bool>("setting_vibrations_UI", "bool", G, &Snapshot::setting_vibrations_UI),
            Field<bool>("setting_vibrations_Mining", "bool", G, &Snapshot::setting_vibrations_Mining)};
}

std::vector<SaveKey> TntRows() { return {Field<bool>("tntIsActive", "bool", G, &Snapshot::tntIsActive)}; }

} // namespace delvari::rows
