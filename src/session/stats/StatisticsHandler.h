#pragma once
#include "platform/core/Component.h"
#include "platform/services/Services.h"

#include <string>
#include <vector>

namespace pf {
class Label;
class World;
} // namespace pf

namespace delvari {

class BrkImpactSpawner;
class CaveHandler;
class CaveEventManager;
class CoinHandler;
class GemDetector;
class LevelHandler;
class MenuScreenActivationDetector;
class PotionSpawner;
class SessionHandler;
class TreasureHuntHandler;
class UITextUpdater;

/// The game's lifetime statistics. Most counters are raised where their event happens; this component
/// keeps the clocks, rates and averages every frame, counts the menu visits and, while a menu is open,
/// writes the debug report that the settings screen shows and copies.
class StatisticsHandler : public pf::Component {
public:
    PF_NEEDS(menuDetector, textUpdater, levelHandler, potionComponent, impactSpawner, sessionHandler,
             treasureHuntHandler, gemDetector, coinHandler, caveHandler, hazards, debugStatsText)
    static constexpr const char* tag = "statistics";
    /// The scene's statistics, found by their tag; null when there are none.
    static StatisticsHandler* Find(const pf::World& world);

    pf::Ref<MenuScreenActivationDetector> menuDetector;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<PotionSpawner> potionComponent;
    pf::Ref<BrkImpactSpawner> impactSpawner;
    pf::Ref<SessionHandler> sessionHandler;
    pf::Ref<TreasureHuntHandler> treasureHuntHandler;
    pf::Ref<GemDetector> gemDetector;
    pf::Ref<CoinHandler> coinHandler;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<CaveEventManager> hazards;   ///< The time to the next hazard, for the report.
    pf::Ref<pf::Label> debugStatsText;   ///< Shows the debug report.
    pf::Ref<pf::Label> validVersionText; ///< Optional: its text ends the report when there is one.

    pf::DeviceFacts device; ///< The machine, as the device told it at start.

    float lastLoadingTime = -1; ///< Seconds the last load took, measured as its loading screen closes.
    float stats_totalTimeInGame = -1;
    float stats_totalTimeMining = -1;
    float stats_totalTimeMining_session = -1; ///< Not saved: a play session ends with a pause.
    float stats_totalGemsSpawned = -1;
    int stats_totalClusterCoinsSpawned = -1;
    int stats_totalClusterCoinsCollected = -1;
    int stats_totalClusterCoinsValueCollected = -1;
    float stats_totalGemsCollected = -1;
    int stats_totalPickaxeHits = 0;
    int stats_totalXPCollected = -1;
    int stats_xpForNextLevelUp = -1;
    int stats_playerLevel = -1;
    int stats_gemSpawnsLeft = 0;
    int stats_totalCoinsCollected = -1;
    int stats_totalPocketCoinsCollected = -1;
    int stats_averageCollectedGemValue = -1;
    int stats_totalValueSpawned = -1;
    int stats_averageSpawnedValue = -1;
    float stats_overallGemSpawnSpeed = -1;      ///< Gems spawned per minute of mining.
    float stats_overallGemCollectionSpeed = -1; ///< Gems collected per minute of mining.

    // Lifetime counters that outlive the component across cave changes. Per-cave lists hold one entry
    // a cave.
    static std::vector<float> stats_miningTimePerCave;
    static std::vector<int> stats_pocketCoinsCollectedPerCave;
    static int stats_treasures_amountReached, stats_treasures_rewardCollected;
    static int stats_potions_amountCollected;
    static int stats_missions_amountCompleted, stats_missions_rewardCollected;
    static int stats_oxygen_timesOutOfOxygen, stats_oxygen_coinsLostDueToOxygen;
    static int stats_caves_amountUnlocked;
    static int stats_spentCoins_upgrades, stats_spentCoins_skins, stats_spentCoins_caves,
        stats_spentCoins_heal, stats_spentCoins_tnt, stats_spentCoins_tools;
    static int stats_streaks_maxAmountReached;
    static int stats_checkpoints_amountCheckpointsReached;
    static int stats_menuClicks_visitedShopMenu, stats_menuClicks_visitedCavesMenu,
        stats_menuClicks_visitedUpgradesMenu, stats_menuClicks_visitedMuseumMenu,
        stats_menuClicks_visitedMissionsMenu, stats_menuClicks_visitedSettingsMenu,
        stats_menuClicks_visitedWebsiteMenu, stats_menuClicks_visitedCreditsMenu;
    static std::vector<float> stats_sessionLengths; ///< Mining seconds of each closed play session.
    static float stats_averageSessionLength;
    static float stats_sessionsAmount;
    static int stats_upgrades_luckLevel, stats_upgrades_strengthLevel, stats_upgrades_speedLevel,
        stats_upgrades_durabilityLevel, stats_upgrades_flashlightLevel;
    static std::vector<float> stats_unlockedCaveAtMiningTimeX;
    static std::vector<int> stats_enemies_hitsPerCave;

    // Bound to the menu buttons.
    void ClickedOnMenuButton_Shop() { ++stats_menuClicks_visitedShopMenu; }
    void ClickedOnMenuButton_Caves() { ++stats_menuClicks_visitedCavesMenu; }
    void ClickedOnMenuButton_Upgrades() { ++stats_menuClicks_visitedUpgradesMenu; }
    void ClickedOnMenuButton_Museum() { ++stats_menuClicks_visitedMuseumMenu; }
    void ClickedOnMenuButton_Missions() { ++stats_menuClicks_visitedMissionsMenu; }
    void ClickedOnMenuButton_Settings() { ++stats_menuClicks_visitedSettingsMenu; }
    void ClickedOnMenuButton_Website() { ++stats_menuClicks_visitedWebsiteMenu; }
    void ClickedOnMenuButton_Credits() { ++stats_menuClicks_visitedCreditsMenu; }

    /// Adds to a counter, stopping at the int's largest value.
    static void Add(int& counter, long long by);
    /// A gem placed in the cave, worth `value`.
    void GemSpawned(long long value);
    /// The coins of a cluster just placed; those placed behind the loading screen are not counted.
    void ClusterCoinsSpawned(int coins);
    /// A dive that failed for lack of oxygen and took the pocket with it.
    void OutOfOxygen(int coinsLost);
    /// A rise of the banked or the pocket coins outside loading.
    void CoinsRose(int by);
    void PocketCoinsRose(int by);
    /// Gives every per-cave list that lacks its entries one 0 a cave, as a game without saved lists has.
    void FillPerCaveLists(int caves);

    /// The mean length of the closed play sessions in mining seconds, the one running left out; with none
    /// closed yet, the mean as it was last kept.
    static float AverageSessionLength();

    /// The debug report as it stands.
    std::string DebugText() const;

    void Start() override;
    void Update() override;

private:
    bool MenuOpen() const;
    bool LoadingShown() const;
    int CurrentCave() const;
    void TakeHits();
    void CountMiningTime(float dt);
    void UpdateRates();
    void UpdateAverages();
    void CopyLevel();
    void TimeTheLoading();

    bool loading_ = false;
    double loadingSince_ = 0;
};

} // namespace delvari
