// The lifetime counters that belong to the class, not to the one component: they outlive cave changes
// and start afresh with each launch.
#include "platform/core/ClassState.h"
#include "session/stats/StatisticsHandler.h"

namespace delvari {

// The lists start empty on purpose: FillPerCaveLists gives zeros only to empty ones, once the
// number of caves is known.
std::vector<float> StatisticsHandler::stats_miningTimePerCave;
std::vector<int> StatisticsHandler::stats_pocketCoinsCollectedPerCave;
// These counters start at 0, unlike many of the component's own, which use -1 for "never touched".
int StatisticsHandler::stats_treasures_amountReached = 0,
    StatisticsHandler::stats_treasures_rewardCollected = 0;
int StatisticsHandler::stats_potions_amountCollected = 0;
int StatisticsHandler::stats_missions_amountCompleted = 0,
    StatisticsHandler::stats_missions_rewardCollected = 0;
// OutOfOxygen raises this pair together, the first by one and the second by the coins that were
// lost.
int StatisticsHandler::stats_oxygen_timesOutOfOxygen = 0,
    StatisticsHandler::stats_oxygen_coinsLostDueToOxygen = 0;
int StatisticsHandler::stats_caves_amountUnlocked = 0;
int StatisticsHandler::stats_spentCoins_upgrades = 0, StatisticsHandler::stats_spentCoins_skins = 0,
    StatisticsHandler::stats_spentCoins_caves = 0, StatisticsHandler::stats_spentCoins_heal = 0,
    StatisticsHandler::stats_spentCoins_tnt = 0, StatisticsHandler::stats_spentCoins_tools = 0;
// A maximum, not a sum: the streak tracker replaces it only when the current streak is longer.
int StatisticsHandler::stats_streaks_maxAmountReached = 0;
int StatisticsHandler::stats_checkpoints_amountCheckpointsReached = 0;
// Raised by the component's ClickedOnMenuButton methods, one counter for each button.
int StatisticsHandler::stats_menuClicks_visitedShopMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedCavesMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedUpgradesMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedMuseumMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedMissionsMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedSettingsMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedWebsiteMenu = 0,
    StatisticsHandler::stats_menuClicks_visitedCreditsMenu = 0;
std::vector<float> StatisticsHandler::stats_sessionLengths;
// AverageSessionLength falls back on this value while no play session has been closed, so it needs
// a defined start.
float StatisticsHandler::stats_averageSessionLength = 0;
// Counts the running session from the start, hence 1. The report divides the pickaxe hits by it,
// so 30 hits in the first session read as 30 a session.
float StatisticsHandler::stats_sessionsAmount = 1;
int StatisticsHandler::stats_upgrades_luckLevel = 0, StatisticsHandler::stats_upgrades_strengthLevel = 0,
    StatisticsHandler::stats_upgrades_speedLevel = 0, StatisticsHandler::stats_upgrades_durabilityLevel = 0,
    StatisticsHandler::stats_upgrades_flashlightLevel = 0;
// Besides its times, this list's size matters: PocketCoinsRose keeps the per-cave share only when
// it equals the number of caves.
std::vector<float> StatisticsHandler::stats_unlockedCaveAtMiningTimeX;
std::vector<int> StatisticsHandler::stats_enemies_hitsPerCave;

namespace {

// The constant exists for its initializer, which registers the reset while the program's statics
// are being set up; its value is not read, hence the attribute. The function must give back the
// same values as the definitions above, so a counter added there needs its entry here too, or it
// would carry its old value through a reset.
[[maybe_unused]] const bool classState = pf::ClassState::Register([] {
    using S = StatisticsHandler;
    // Emptied rather than zeroed, so that the next fill can size the lists for the caves of that
    // moment. FillPerCaveLists would leave a list with entries as it is.
    S::stats_miningTimePerCave.clear();
    S::stats_pocketCoinsCollectedPerCave.clear();
    S::stats_sessionLengths.clear();
    S::stats_unlockedCaveAtMiningTimeX.clear();
    S::stats_enemies_hitsPerCave.clear();
    // Pointers let one loop reset the plain int counters. The list takes int* alone, so the two
    // float counters are reset separately below.
    for (int* counter : {&S::stats_treasures_amountReached,
                         &S::stats_treasures_rewardCollected,
                         &S::stats_potions_amountCollected,
                         &S::stats_missions_amountCompleted,
                         &S::stats_missions_rewardCollected,
                         &S::stats_oxygen_timesOutOfOxygen,
                         &S::stats_oxygen_coinsLostDueToOxygen,
                         &S::stats_caves_amountUnlocked,
                         &S::stats_spentCoins_upgrades,
                         &S::stats_spentCoins_skins,
                         &S::stats_spentCoins_caves,
                         &S::stats_spentCoins_heal,
                         &S::stats_spentCoins_tnt,
                         &S::stats_spentCoins_tools,
                         &S::stats_streaks_maxAmountReached,
                         &S::stats_checkpoints_amountCheckpointsReached,
                         &S::stats_menuClicks_visitedShopMenu,
                         &S::stats_menuClicks_visitedCavesMenu,
                         &S::stats_menuClicks_visitedUpgradesMenu,
                         &S::stats_menuClicks_visitedMuseumMenu,
                         &S::stats_menuClicks_visitedMissionsMenu,
                         &S::stats_menuClicks_visitedSettingsMenu,
                         &S::stats_menuClicks_visitedWebsiteMenu,
                         &S::stats_menuClicks_visitedCreditsMenu,
                         &S::stats_upgrades_luckLevel,
                         &S::stats_upgrades_strengthLevel,
                         &S::stats_upgrades_speedLevel,
                         &S::stats_upgrades_durabilityLevel,
                         &S::stats_upgrades_flashlightLevel})
        *counter = 0;
    S::stats_averageSessionLength = 0;
    // Back to 1, not 0, since the session that begins after the reset already counts.
    S::stats_sessionsAmount = 1;
});

} // namespace

} // namespace delvari
