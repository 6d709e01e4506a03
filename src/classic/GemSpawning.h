#pragma once
#include "platform/core/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pf {
class Camera;
}

namespace delvari {

class SkinHandler;

} // namespace delvari

namespace delvari::classic {

class GemDetecting;

/// Places the classic run's gems and coin clusters ahead of its pickaxe, drawn by rarity from the current
/// cave's templates with weights that luck flattens.
class GemSpawning : public pf::Component {
public:
    /// A gem template by name, and the rarity its value container carries (0: it carries none).
    struct GemTemplate {
        std::string name;
        int rarityPool = 0;
    };
    struct CaveGemPool {
        int caveID = 1;
        std::vector<GemTemplate> prefabs;
    };

    void DeclareNeeds(pf::Needs& needs) const override {
        needs("skinComponent, gemDetecting, gemsParent", skinComponent, gemDetecting, gemsParent);
        needs.Worded(pickaxe, "GemSpawning: Assign the Pickaxe reference in the inspector.");
    }
    pf::Ref<SkinHandler> skinComponent;
    /// Counts each spawned gem for the hazard scheduler; wired where the scheduler is built.
    std::function<void()> caveEventManager_CountGem;
    pf::Ref<GemDetecting> gemDetecting;
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Object> gemsParent;
    std::vector<CaveGemPool> cavePools;
    int currentCaveID = 1; ///< The classic cave number, 1 ("Dirt") to 14 ("Obsidian").
    float spawnInterval = 5;
    float spawnInterval_clusterCoin = 5;
    float yMin = 0.2f, yMax = 0.8f; ///< Fractions of the view's height.
    float xOffset = 2;
    std::vector<std::string> clusterCoinPrefabs;
    float baseWeightFalloff = 3;
    static constexpr float minFalloff = 1.2f;

    void SetCave(int newCaveID);
    void BuildSpawnTable();
    float currentWeightFalloff() const;
    void ClearGems();
    void SpawnStartingGems();
    void ResetSpawning();
    void SpawnGemAtX(float spawnX);
    void SpawnClusterCoinAtX(float spawnX);
    static std::string ReturnSkinShortNameFromCaveNumber(int caveNumber);
    void SetCaveSkin(int caveNumber);
    float AverageGemValue() const;

    /// The size roll: 0.7, 1, 1.5 or 1.75 from a draw of 1 to 10; never two small gems in a row.
    float RollSize(int n);
    /// A gem's worth: size cubed, rarity squared, the value unit and the cave's multiplier.
    static std::int64_t GemValue(float size, int rarity, std::int64_t caveMultiplier);
    const std::vector<std::pair<int, float>>& tiers() const { return tierTable; }

    void Start() override;
    void Update() override;

private:
    float nextSpawnX = 0, nextSpawnX_clusterCoins = 0;
    float worldYMin = 0, worldYMax = 0;
    pf::Ref<pf::Camera> cam;
    std::vector<pf::Ref<pf::Object>> activeGems;
    bool lastGemWasSmall = false;
    std::map<int, std::vector<std::string>> rarityBuckets;
    std::vector<std::pair<int, float>> tierTable;
    float totalTierWeight = 0;
    bool spawnedFirstGem = false;
    int _totalGemsSpawned = 0;
    std::int64_t _totalValueSpawned = 0;

    pf::Object* Place(const std::string& name, float x, float y);
};

} // namespace delvari::classic
