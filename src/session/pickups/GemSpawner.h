#pragma once
#include "platform/core/Component.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class Camera;
}

namespace delvari {

class CameraMover;
class CaveEventManager;
class CaveHandler;
class LevelHandler;
class PickaxePropertiesHandler;
class SaveFileHandler;
class StatisticsHandler;

/// Places the session's pickups ahead of the camera and records each of them in the current cave's list
/// (`CaveHandler::activeGemData_byCave`); at the end of every load it brings the recorded ones back.
class GemSpawner : public pf::Component {
public:
    static constexpr int poolCount = 8;
    using Weights = std::array<int, poolCount>;
    /// A pool and a template in it; (-1, -1) when nothing can be chosen.
    using Choice = std::pair<int, int>;
    PF_NEEDS(fileAccess, caveHandler, camMover, levelHandler, pickaxeProperties, hazards, stats, gemsParent,
             mainCam, tutorialClusterCoinsPos)

    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<CameraMover> camMover;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<PickaxePropertiesHandler> pickaxeProperties;
    pf::Ref<CaveEventManager> hazards; ///< Some caves' hazards come after so many new gems.
    pf::Ref<StatisticsHandler> stats;  ///< Counts what is placed.
    pf::Ref<pf::Object> gemsParent;    ///< Every pickup is created under it.
    pf::Ref<pf::Camera> mainCam;

    float previousSpawnDistance_byCave = 0;    ///< Camera x when the last gem was placed ahead of it.
    std::vector<std::string> allSpawnableGems; ///< Every gem template a record may name.
    std::vector<std::string> specialPickups;   ///< Potions and chests, which records may name too.
    std::vector<std::vector<std::string>> allSpawnableGems_sortedByRarityPools; ///< Pool k: rarity k + 1.
    std::vector<pf::Ref<pf::Object>> allStartingNodes;
    bool spawningPrevGems = false; ///< Saved pickups are being re-created; loading waits for it.
    bool gemSpawnerSetupCompleted = false;

    static constexpr float distanceThresholdToSpawnNewGem = 1.5f;
    float minSpawnPos = 0.25f, maxSpawnPos = 0.85f; ///< Height band, in screen heights.
    float lastSpawnYPos = 0;
    float minDistance = 0.2f;
    int maxAttempts = 100;
    bool lastGemWasSmall = false;
    int spawnsBetweenCoinClusters = 1;
    int spawnsWithoutClusterCoins = 1;
    std::vector<std::string> clusterTemplates; ///< The third is the tutorial's.
    pf::Ref<pf::Object> tutorialClusterCoinsPos;
    std::string finalGemTemplate;

    // Held here until the tools have a handler of their own: each is bought and equipped.
    bool luckBringerEquipped = false, teddyEquipped = false, magic8BallEquipped = false;

    static constexpr float finalGemValue = 300000;

    /// The last step of every load: brings back the cave's records, or places its first gems.
    void GemSpawnerSetup();
    void StartGemSpawningProcess();
    pf::Routine LoadAllPrevGems();
    void SpawnFirstGems();

    Choice DecideGemType();
    float DecideGemSize(bool spawningStartingGem);
    /// A height in screen heights, apart from the last one; shared by every pickup placed ahead.
    float DecideGemYPos();
    void SpawnGem(Choice poolAndIndexToSpawn, float gemSizeMultiplier, float ySpawnPos);
    void SpawnClusterCoins(float ySpawnPos, bool spawnTutorialClusterCoins);
    static float CalculateGemValue(int rarityPool, float gemSizeMultiplier);
    /// Creates `name` at `at` under the pickups' parent, spins its sprite at random and records it.
    pf::Object* PlaceRecorded(const std::string& name, pf::Vec3 at);
    /// Whether a record of this name is brought back by a load.
    bool Restorable(const std::string& name) const;

    /// The pools' weights for a player level, the luck property and the number of luck tools worn.
    static Weights PoolWeights(int playerLevel, float luckLevel, float maxLevel, int luckTools);
    /// The size of a gem placed ahead for a roll of 1 to 10; it keeps two small gems apart.
    static float SizeForRoll(int roll, bool& lastGemWasSmall);

    void Start() override;
    void Update() override;
    /// Pickups and coin clusters this far behind the barrier can never be reached again and go, so that
    /// frames and memory do not grow with depth; their records stay.
    float removeBehindBarrier = 46;

private:
    void RemoveFarBehind();
    bool SpawnDue() const;
    int PlayerLevel() const;
    int LuckTools() const;
    pf::Vec3 AheadOfCamera(float ySpawnPos) const;
    pf::Object* Place(const std::string& name, pf::Vec3 at);
    /// Places, spins, sizes and records a gem; `counted` adds it to the statistics.
    void PlaceGem(Choice choice, float size, pf::Vec3 at, bool counted);
    bool LoadingScreenShown() const;
    void Record(pf::Object& pickup, bool spriteRotation);
    void GatherStartingNodes();
    void SpawnFinalGem();
};

} // namespace delvari
