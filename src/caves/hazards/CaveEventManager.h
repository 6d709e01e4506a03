#pragma once
#include "caves/hazards/CaveHazard.h"

#include <string>
#include <vector>

namespace delvari {

namespace classic {
class GemSpawning;
} // namespace classic

/// Decides when the current cave's hazard comes during a classic run, creates it just beyond the screen,
/// and keeps the register of live hazards that the saves read, the loading refills and the resets empty.
/// Hazard kind k (1 to 12) belongs to session cave k, which is classic cave k + 1.
class CaveEventManager : public pf::Component {
public:
    PF_NEEDS(gemSpawning, eventEnemyParent, camera, mineHomeBase, pickaxe)
    static constexpr int kinds = 12;

    pf::Ref<classic::GemSpawning> gemSpawning;
    float spawnCaveEventApproxEveryXSeconds = 60;
    float caveEventTimer = 0;
    std::string cave2_boulderPrefab = "Boulder", cave3_sandstormPrefab = "Sandstorm",
                cave4_laserPrefab = "LaserGem", cave5_alienOrbPrefab = "AlienOrb",
                cave6_icyclePrefab = "Icicle", cave7_radialLaserPrefab = "RadialLaserGem",
                cave8_showerGemPrefab = "ShowerGem", cave9_cloudPrefab = "Cloud",
                cave10_shardPrefab = "CrystalShard", cave11_toxicCrystalPrefab = "ToxicCrystal",
                cave12_miniTNTPrefab = "MiniTNT", cave13_beePrefab = "Bee";
    pf::Ref<pf::Object> eventEnemyParent;
    pf::Ref<pf::Camera> camera;       ///< The classic loop's, beyond whose view its hazards come.
    pf::Ref<pf::Object> mineHomeBase; ///< Which the laser shots it brings keep clear of.
    pf::Ref<pf::Object> pickaxe;      ///< The classic run's, which its hazards meet.
    int spawnsBetweenEnemies = 3;
    int spawnCounter = 0;
    static bool spawningEvent;
    pf::RoutineHandle EventCoroutine;

    static constexpr int bouldersToSpawn = 20;
    std::vector<pf::Ref<pf::Object>> allActiveBoulders;
    pf::Ref<pf::Object> activeSandstorm;
    std::vector<pf::Ref<pf::Object>> allActiveLasers;
    pf::Ref<pf::Object> activeAlienOrb;
    static constexpr int icyclesToSpawn = 45;
    std::vector<pf::Ref<pf::Object>> allActiveIcycles;
    std::vector<pf::Ref<pf::Object>> allActiveRadialLasers;
    static constexpr int showerGemsToSpawn = 40;
    std::vector<pf::Ref<pf::Object>> allActiveShowerGems;
    pf::Ref<pf::Object> activeCloud;
    std::vector<pf::Ref<pf::Object>> allActiveShards;
    std::vector<pf::Ref<pf::Object>> allActiveToxicCrystals;
    std::vector<pf::Ref<pf::Object>> allActiveMiniTNTs;
    static constexpr int beesToSpawn = 30;
    std::vector<pf::Ref<pf::Object>> allActiveBees;

    /// The scheduling step.
    void Update() override;
    /// The wave routine of hazard kind k, the `StartEvent_Cave`k of each kind: several objects a gap
    /// apart for the falling and flying kinds, one object otherwise.
    pf::Routine StartEvent_Cave(int kind);
    /// Removes every hazard and stops the running wave, as a classic run's start and revive do.
    void DestroyAllEventObjects();
    /// Stops the running wave, as a cave change does when it begins.
    void StopWave();
    /// Creates one hazard of kind k as a wave does, set up and registered.
    pf::Object* CreateHazard(int kind);
    /// Creates a saved hazard of kind k again, with its saved values and no new draws, and registers it.
    pf::Object* RestoreHazard(int kind, const SavedHazard& saved);
    /// What a save keeps of kind k: every registered hazard that still exists and is not flagged (of a kind
    /// that comes one at a time, the latest).
    std::vector<SavedHazard> SaveableHazards(int kind) const;
    /// Whether kind k has a hazard registered, flagged or not, whose object still exists (of a kind that
    /// comes one at a time, whether its latest does).
    bool AnyRegistered(int kind) const;
    /// Empties the register of kind k.
    void ClearRegister(int kind);
    /// The timers a cave change leaves for the session cave it has loaded.
    void ReArm(int sessionCave);

    /// The root tag of kind k's hazards; "" for any other number.
    static const char* TagOf(int kind);
    /// The kind of hazard of a session cave, or 0 for the caves without one.
    static int KindOfCave(int sessionCave) {
        return sessionCave >= 1 && sessionCave <= kinds ? sessionCave : 0;
    }

private:
    struct Kind;
    static const Kind& KindOf(int kind);
    /// Every drifting or roaming hazard made since the last reset, the latest among them; a finished one
    /// stays here, hidden, until a reset destroys it.
    std::vector<pf::Ref<pf::Object>> allSandstorms, allAlienOrbs, allClouds;

    /// Makes one hazard of kind k from its template and registers it.
    pf::Object& Make(int kind, pf::Vec3 at);
    /// Whether the loop the hazards come in runs, rather than stands suspended while the other runs.
    bool HazardsRun() const;
    pf::Vec3 SpawnPoint(int kind);
};

} // namespace delvari
