/*
 * Describes the saved statistics counters in one table and builds value lists from it. Each row
 * ties a name to the place where its counter lives, and FreshStatistics() and CopyStatistics()
 * walk the rows with std::visit to produce one value a row. Row and value are matched by index
 * alone, here and in RestoreStatistics(), so a value list has to keep the table's order and
 * length.
 */
#include "save/SavedStatistics.h"

#include "session/stats/StatisticsHandler.h"

namespace delvari {
namespace {

using S = StatisticsHandler;

// A counter stored in the handler object itself. Only the member pointer is set, so
// StatisticField::In() needs a handler to find the value and gives null without one.
template <class T> StatisticKey Own(const char* name, T S::*member, bool restored = true) {
    return {name, StatisticField<T>{member, nullptr}, false, restored};
}
// A counter at a fixed address, which StatisticField::In() returns whether or not there is a
// handler.
template <class T> StatisticKey Shared(const char* name, T* shared, bool perCave = false) {
    return {name, StatisticField<T>{nullptr, shared}, perCave, true};
}
// The flag has an effect for list counters: a fresh one gets an entry a cave instead of starting
// empty. FreshStatistics() ignores it for a plain number.
template <class T> StatisticKey PerCave(const char* name, T* shared) { return Shared(name, shared, true); }

// The rows hold addresses and member pointers, not values, so a table built once still leads to
// the current counters. To add a counter, its type must be one of the alternatives of
// StatisticKey::field, and StatisticValue must offer the same type.
std::vector<StatisticKey> BuildTable() {
    return {
        Own("stats_totalTimeInGame", &S::stats_totalTimeInGame),
        Own("stats_totalTimeMining", &S::stats_totalTimeMining),
        PerCave("stats_miningTimePerCave", &S::stats_miningTimePerCave),
        Own("stats_overallGemSpawnSpeed", &S::stats_overallGemSpawnSpeed),
        Own("stats_overallGemCollectionSpeed", &S::stats_overallGemCollectionSpeed),
        Own("stats_totalCoinsCollected", &S::stats_totalCoinsCollected),
        Own("stats_totalPocketCoinsCollected", &S::stats_totalPocketCoinsCollected),
        PerCave("stats_pocketCoinsCollectedPerCave", &S::stats_pocketCoinsCollectedPerCave),
        Own("stats_totalValueSpawned", &S::stats_totalValueSpawned),
        Own("stats_totalGemsCollected", &S::stats_totalGemsCollected),
        Own("stats_totalGemsSpawned", &S::stats_totalGemsSpawned),
        Own("stats_lastLoadingTime", &S::lastLoadingTime, false),
        Own("stats_averageCollectedGemValue", &S::stats_averageCollectedGemValue),
        Own("stats_averageSpawnedValue", &S::stats_averageSpawnedValue),
        Own("stats_totalClusterCoinsSpawned", &S::stats_totalClusterCoinsSpawned),
        Own("stats_totalClusterCoinsCollected", &S::stats_totalClusterCoinsCollected),
        Own("stats_totalClusterCoinsValueCollected", &S::stats_totalClusterCoinsValueCollected),
        Own("stats_playerLevel", &S::stats_playerLevel),
        Own("stats_xpForNextLevelUp", &S::stats_xpForNextLevelUp),
        Own("stats_totalXPCollected", &S::stats_totalXPCollected),
        Own("stats_totalPickaxeHits", &S::stats_totalPickaxeHits),
        Shared("stats_treasures_amountReached", &S::stats_treasures_amountReached),
        Shared("stats_treasures_rewardCollected", &S::stats_treasures_rewardCollected),
        Shared("stats_potions_amountCollected", &S::stats_potions_amountCollected),
        Shared("stats_missions_amountCompleted", &S::stats_missions_amountCompleted),
        Shared("stats_missions_rewardCollected", &S::stats_missions_rewardCollected),
        Shared("stats_oxygen_timesOutOfOxygen", &S::stats_oxygen_timesOutOfOxygen),
        Shared("stats_oxygen_coinsLostDueToOxygen", &S::stats_oxygen_coinsLostDueToOxygen),
        Shared("stats_caves_amountUnlocked", &S::stats_caves_amountUnlocked),
        Shared("stats_spentCoins_upgrades", &S::stats_spentCoins_upgrades),
        Shared("stats_spentCoins_skins", &S::stats_spentCoins_skins),
        Shared("stats_spentCoins_caves", &S::stats_spentCoins_caves),
        Shared("stats_spentCoins_heal", &S::stats_spentCoins_heal),
        Shared("stats_spentCoins_tnt", &S::stats_spentCoins_tnt),
        Shared("stats_spentCoins_tools", &S::stats_spentCoins_tools),
        Shared("stats_streaks_maxAmountReached", &S::stats_streaks_maxAmountReached),
        Shared("stats_checkpoints_amountCheckpointsReached", &S::stats_checkpoints_amountCheckpointsReached),
        Shared("stats_menuClicks_visitedShopMenu", &S::stats_menuClicks_visitedShopMenu),
        Shared("stats_menuClicks_visitedCavesMenu", &S::stats_menuClicks_visitedCavesMenu),
        Shared("stats_menuClicks_visitedUpgradesMenu", &S::stats_menuClicks_visitedUpgradesMenu),
        Shared("stats_menuClicks_visitedMuseumMenu", &S::stats_menuClicks_visitedMuseumMenu),
        Shared("stats_menuClicks_visitedMissionsMenu", &S::stats_menuClicks_visitedMissionsMenu),
        Shared("stats_menuClicks_visitedSettingsMenu", &S::stats_menuClicks_visitedSettingsMenu),
        Shared("stats_menuClicks_visitedWebsiteMenu", &S::stats_menuClicks_visitedWebsiteMenu),
        Shared("stats_menuClicks_visitedCreditsMenu", &S::stats_menuClicks_visitedCreditsMenu),
        Shared("stats_sessionLengths", &S::stats_sessionLengths),
        Shared("stats_averageSessionLength", &S::stats_averageSessionLength),
        Shared("stats_sessionsAmount", &S::stats_sessionsAmount),
        Shared("stats_upgrades_luckLevel", &S::stats_upgrades_luckLevel),
        Shared("stats_upgrades_strengthLevel", &S::stats_upgrades_strengthLevel),
        Shared("stats_upgrades_speedLevel", &S::stats_upgrades_speedLevel),
        Shared("stats_upgrades_durabilityLevel", &S::stats_upgrades_durabilityLevel),
        Shared("stats_upgrades_flashlightLevel", &S::stats_upgrades_flashlightLevel),
        PerCave("stats_unlockedCaveAtMiningTimeX", &S::stats_unlockedCaveAtMiningTimeX),
        PerCave("stats_enemies_hitsPerCave", &S::stats_enemies_hitsPerCave),
    };
}

} // namespace

// Built on the first call and shared from then on; initialising a local static is thread-safe, and
// the reference stays valid while the program runs.
const std::vector<StatisticKey>& StatisticKeys() {
    static const std::vector<StatisticKey> table = BuildTable();
    return table;
}

// With 3 caves, stats_miningTimePerCave becomes {0, 0, 0}, stats_sessionLengths an empty list and
// stats_sessionsAmount 0. The number of caves must not be negative, as the cast to std::size_t
// would turn it into a huge length.
std::vector<StatisticValue> FreshStatistics(int caves) {
    std::vector<StatisticValue> values;
    for (const StatisticKey& key : StatisticKeys())
        std::visit(
            [&](const auto& field) {
                using T = std::remove_pointer_t<decltype(field.In(nullptr))>;
                // Value-initialised, so a number starts at 0 and a list starts empty. T comes from
                // In()'s return type inside decltype, which makes no call.
                T fresh{};
                // The check is made at compile time because a plain number has no assign(), and
                // this lambda is compiled for the number types too.
                if constexpr (!std::is_arithmetic_v<T>)
                    if (key.perCave) fresh.assign(static_cast<std::size_t>(caves), 0);
                // The variant takes the alternative of exactly type T. RestoreStatistics() relies
                // on that: its std::get<T> throws when the value holds another type.
                values.emplace_back(std::move(fresh));
            },
            key.field);
    return values;
}

std::vector<StatisticValue> CopyStatistics(StatisticsHandler* handler, int caves) {
    // Starting from the fresh values gives a valid entry to the counters that cannot be reached,
    // and keeps the indexes in step with the table.
    std::vector<StatisticValue> values = FreshStatistics(caves);
    const auto& keys = StatisticKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        std::visit(
            [&](const auto& field) {
                // A live list replaces the fresh one whole, at its own length: with 3 caves and a
                // live per-cave list {5, 9}, the saved value is {5, 9}, not padded to three
                // entries.
                if (const auto* live = field.In(handler)) values[i] = *live;
            },
            keys[i].field);
    return values;
}

} // namespace delvari
