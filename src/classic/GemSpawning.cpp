/*
 * Drops one gem and one cluster coin each time the pickaxe passes the next x threshold of either
 * kind. SetCave prepares a cave: it sets the skin, turns the cave's templates into a table of
 * running weights, destroys what was spawned and sets the thresholds from the pickaxe's position.
 * SpawnGemAtX then draws a rarity from that table, a template within the rarity and a size, and
 * stores the resulting worth on the gem. Whatever is spawned goes into one list, which ClearGems
 * empties.
 */
#include "classic/GemSpawning.h"

#include "caves/CaveNames.h"
#include "caves/SkinHandler.h"
#include "classic/GameManager.h"
#include "classic/GemDetecting.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "session/pickups/GemValueContainer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace delvari::classic {

namespace {

// Templates above this rarity are bucketed but get no weight, so they are not drawn.
constexpr int rarities = 8;
constexpr float smallSize = 0.7f, normalSize = 1, largeSize = 1.5f, hugeSize = 1.75f;
constexpr float firstGemY = 0; ///< A first-time player's first gem lies straight ahead.

/// "(Clone)" off a created object's name, and the blanks around it.
std::string Stripped(std::string name) {
    // Erases the 7 characters of "(Clone)" first, so that a blank left before it is trimmed too: "
    // Ruby (Clone)" becomes "Ruby". A name of nothing but blanks comes out empty.
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
}

} // namespace

// The view's fractions become world heights once, here, and both heights stay 0 without a camera.
// SetCave has to come before the starting gems: it builds the table they are drawn from, and it
// would destroy them if it ran after.
void GemSpawning::Start() {
    cam = pf::Camera::Of(stage());
    if (cam) {
        worldYMin = cam->ViewportToWorld({0, yMin}).y;
        worldYMax = cam->ViewportToWorld({0, yMax}).y;
    }
    SetCave(currentCaveID);
    SpawnStartingGems();
}

void GemSpawning::Update() {
    const float x = pickaxe->position().x;
    // A loop and not a single test, so that a long step skips nothing: with the threshold at 5 and
    // an interval of 5, a jump to x = 16 spawns for 5, 10 and 15 and leaves the threshold at 20.
    // The intervals must be above 0 for the loops to end.
    for (; x >= nextSpawnX; nextSpawnX += spawnInterval)
        SpawnGemAtX(nextSpawnX);
    for (; x >= nextSpawnX_clusterCoins; nextSpawnX_clusterCoins += spawnInterval_clusterCoin)
        SpawnClusterCoinAtX(nextSpawnX_clusterCoins);
}

void GemSpawning::SetCave(int newCaveID) {
    SetCaveSkin(newCaveID);
    // Set before BuildSpawnTable, which looks the pool up by this number.
    currentCaveID = newCaveID;
    BuildSpawnTable();
    ClearGems();
    ResetSpawning();
}

std::string GemSpawning::ReturnSkinShortNameFromCaveNumber(int caveNumber) {
    // Caves count from 1 and the names from 0, so cave 2 reads element 1. Cave 1 and numbers
    // outside the list take "Dirt".
    if (caveNumber < 2 || caveNumber > static_cast<int>(caveShortNames.size())) return "Dirt";
    return std::string(caveShortNames[static_cast<std::size_t>(caveNumber - 1)]);
}

void GemSpawning::SetCaveSkin(int caveNumber) {
    const std::string name = ReturnSkinShortNameFromCaveNumber(caveNumber);
    skinComponent->SetCurrentCaveSkin("Cave_" + name);
    skinComponent->SetCurrentBackground("Background_" + name);
    skinComponent->SetCurrentRockbitSkin("Rockbit_" + name);
}

float GemSpawning::currentWeightFalloff() const {
    const float t = std::clamp(
        static_cast<float>(GameManager::luckLevel) / static_cast<float>(GameManager::maxLevel), 0.0f, 1.0f);
    // Eases out, so the first luck levels count most: at half the top level t is 0.5 and e is
    // 0.75, which brings a base falloff of 3 down to 3 - 1.8 * 0.75 = 1.65.
    const float e = 1 - (1 - t) * (1 - t);
    return baseWeightFalloff + (minFalloff - baseWeightFalloff) * e;
}

// Rebuilds both the buckets and the table from scratch. The luck level is read only here, so a new
// level counts from the next call. A cave without templates leaves the table empty, and
// SpawnGemAtX then spawns nothing.
void GemSpawning::BuildSpawnTable() {
    rarityBuckets.clear();
    tierTable.clear();
    totalTierWeight = 0;
    auto pool = std::find_if(cavePools.begin(), cavePools.end(),
                             [this](const CaveGemPool& p) { return p.caveID == currentCaveID; });
    if (pool == cavePools.end() || pool->prefabs.empty()) {
        log().Warning(fmt::format("GemSpawning: No gem prefabs assigned for cave {}.", currentCaveID));
        return;
    }
    for (const GemTemplate& gem : pool->prefabs) {
        if (gem.name.empty()) continue;
        if (gem.rarityPool <= 0) {
            log().Warning("GemSpawning: Prefab \"" + gem.name + "\" has no GemValueContainer – ignored.");
            continue;
        }
        rarityBuckets[gem.rarityPool].push_back(gem.name);
    }
    const float falloff = currentWeightFalloff();
    for (int k = 1; k <= rarities; ++k) {
        if (!rarityBuckets.count(k)) continue;
        // Each step up in rarity divides the weight by the falloff. The table keeps running
        // totals: with a falloff of 3, rarity 1 weighs 3^7 = 2187 and rarity 2 weighs 729, stored
        // as 2187 and 2916. Rarities without templates are left out and take no share.
        totalTierWeight += std::pow(falloff, static_cast<float>(rarities - k));
        tierTable.emplace_back(k, totalTierWeight);
    }
}

// After a small gem, draws of 1 to 9 all give 1.5 and only 10 gives 1.75. Otherwise 1 to 3 give
// 0.7, 4 to 7 give 1, and 8 and 9 give 1.5.
float GemSpawning::RollSize(int n) {
    float size = hugeSize;
    if (n <= 3)
        size = lastGemWasSmall ? largeSize : smallSize;
    else if (n <= 7)
        size = lastGemWasSmall ? largeSize : normalSize;
    else if (n <= 9)
        size = largeSize;
    // The exact comparison holds because `size` was copied from the same constant.
    lastGemWasSmall = size == smallSize;
    return size;
}

std::int64_t GemSpawning::GemValue(float size, int rarity, std::int64_t caveMultiplier) {
    const float r = static_cast<float>(rarity);
    // Size 1.5, rarity 4 and multiplier 2 give 3.375 * 16 * 2 = 108 times the value unit. The
    // product is a float, rounded to a whole number only at the end.
    const float value = size * size * size * static_cast<float>(GemValueContainer::_valueConstant) * r * r *
                        static_cast<float>(caveMultiplier);
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Adds `xOffset` to the x it is given, so callers pass the threshold and not the final place.
// Returns null if nothing was created.
pf::Object* GemSpawning::Place(const std::string& name, float x, float y) {
    pf::Object* made = world().Instantiate(name, {x + xOffset, y, 0}, 0, gemsParent.get());
    if (made) made->name = Stripped(made->name);
    return made;
}

void GemSpawning::SpawnGemAtX(float spawnX) {
    if (tierTable.empty()) return;
    float y = random().Range(worldYMin, worldYMax);
    if (GameManager::firstTimeUser && !spawnedFirstGem) {
        spawnedFirstGem = true;
        y = firstGemY;
    }
    const float r = random().Range(0.0f, totalTierWeight);
    // Takes the first tier whose running total reaches the draw: with totals of 2187 and 2916, a
    // draw of 2500 falls to rarity 2.
    auto tier =
        std::find_if(tierTable.begin(), tierTable.end(), [r](const auto& t) { return t.second >= r; });
    // Covers a draw above the last total; the table is known not to be empty here.
    if (tier == tierTable.end()) tier = std::prev(tierTable.end());
    const auto& bucket = rarityBuckets[tier->first];
    if (bucket.empty()) return;
    pf::Object* gem = Place(
        bucket[static_cast<std::size_t>(random().Range(0, static_cast<int>(bucket.size())))], spawnX, y);
    if (!gem) return;
    if (caveEventManager_CountGem) caveEventManager_CountGem();
    const float size = RollSize(random().Range(1, 11));
    // Multiplies, so the template's own scale is kept as the base.
    gem->localScale *= size;
    if (auto* sprite = gem->Find("Sprite")) sprite->localRotation = random().Range(0.0f, 360.0f);
    activeGems.emplace_back(gem);
    if (auto* worth = gem->Get<GemValueContainer>()) {
        worth->_size = size;
        // The worth is fixed at spawn with the multiplier of that moment; the gem must be sized
        // first, as both use the same roll.
        worth->_value = GemValue(size, worth->_rarityPool, gemDetecting->GetCaveMultiplier());
        _totalValueSpawned += worth->_value;
    }
    ++_totalGemsSpawned;
}

void GemSpawning::SpawnClusterCoinAtX(float spawnX) {
    const float y = random().Range(worldYMin, worldYMax);
    if (clusterCoinPrefabs.empty()) {
        log().Warning("No cluster coin prefabs available!");
        return;
    }
    const auto pick =
        static_cast<std::size_t>(random().Range(0, static_cast<int>(clusterCoinPrefabs.size())));
    // Cluster coins share the gems' list so that ClearGems removes them, but they do not enter the
    // gem count or the value total.
    if (pf::Object* coin = Place(clusterCoinPrefabs[pick], spawnX, y)) activeGems.emplace_back(coin);
}

void GemSpawning::ClearGems() {
    for (auto& gem : activeGems)
        if (gem) world().Destroy(gem.get());
    activeGems.clear();
}

// These x values are fixed, not measured from the pickaxe; with an offset of 2 they land at 2
// (first-time players only), 4 and 6. The flag is cleared first so that the gem at 0 is the one
// placed straight ahead.
void GemSpawning::SpawnStartingGems() {
    if (GameManager::firstTimeUser) {
        spawnedFirstGem = false;
        SpawnGemAtX(0);
    }
    SpawnGemAtX(2);
    SpawnGemAtX(4);
    SpawnClusterCoinAtX(2);
}

// Call this after the pickaxe has been moved. With thresholds left over from farther right,
// nothing would spawn until it passed them again.
void GemSpawning::ResetSpawning() {
    const float x = pickaxe->position().x;
    nextSpawnX = x + spawnInterval;
    nextSpawnX_clusterCoins = x + spawnInterval_clusterCoin;
}

float GemSpawning::AverageGemValue() const {
    return _totalGemsSpawned ? static_cast<float>(_totalValueSpawned) / static_cast<float>(_totalGemsSpawned)
                             : 0;
}

} // namespace delvari::classic
