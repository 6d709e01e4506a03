/*
 * Makes the random choices behind a new pickup: pool and template, size, height and value.
 * DecideGemType draws from the weights PoolWeights computes, and DecideGemSize passes its roll to
 * SizeForRoll. lastGemWasSmall and lastSpawnYPos carry over between calls, so that neighbours
 * differ in size or height.
 */
#include "platform/core/World.h"
#include "session/levels/LevelHandler.h"
#include "session/pickaxe/PickaxePropertiesHandler.h"
#include "session/pickups/GemSpawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace delvari {
namespace {

/// Pool weights by tens of player levels; the last row holds from level 60 on.
constexpr std::array<GemSpawner::Weights, 7> weightRows = {{
    {100, 73, 53, 37, 25, 15, 5, 1},
    {99, 73, 53, 37, 26, 16, 6, 2},
    {98, 72, 53, 37, 27, 17, 7, 3},
    {97, 72, 53, 37, 28, 18, 8, 4},
    {96, 71, 53, 37, 29, 19, 9, 5},
    {95, 71, 53, 37, 30, 20, 10, 6},
    {94, 70, 53, 37, 31, 21, 11, 7},
}};
/// Full luck takes weight from the three commonest pools and gives a little to the rest.
constexpr std::array<float, GemSpawner::poolCount> luckModifiers = {-15, -7, -4, 1, 1, 1, 1, 1};
// Comes to index 5, so pools 5 to 7 are favoured and 0 to 4 lose weight.
constexpr int firstFavouredPool = GemSpawner::poolCount / 2 + 1; ///< Luck tools favour the pools from here.
constexpr float toolFavour = 1.05f, toolDisfavour = 0.95f;

constexpr int levelsPerRow = 10;
constexpr int sizeRolls = 10;
constexpr float startingSizeMin = 95, startingSizeMax = 105, percent = 100;
constexpr float smallSize = 0.7f, mediumSize = 1.0f, largeSize = 1.5f, extraLargeSize = 1.75f;
constexpr int lastSmallRoll = 3, lastMediumRoll = 7;
constexpr float valuePerSize = 100, valueShare = 0.8f;

const GemSpawner::Choice noChoice{-1, -1};

} // namespace

// Level 25 with luck at half and one tool takes row 2: pool 0 goes from 98 to 93.1, rounds to 93
// and loses 7 for luck, giving 86; pool 5 goes from 17 to 17.85 and ends at 18.
GemSpawner::Weights GemSpawner::PoolWeights(int playerLevel, float luckLevel, float maxLevel, int luckTools) {
    const auto row = static_cast<std::size_t>(std::clamp(playerLevel / levelsPerRow, 0, 6));
    const float luckShare = maxLevel > 0 ? luckLevel / maxLevel : 0;
    Weights weights = weightRows[row];
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The cast cuts towards zero, so the modifiers of 1 add nothing until luck is at its
        // maximum.
        const auto luck = static_cast<int>(luckShare * luckModifiers[i]);
        const float favour = static_cast<int>(i) >= firstFavouredPool ? toolFavour : toolDisfavour;
        float weight = static_cast<float>(weights[i]);
        for (int tool = 0; tool < luckTools; ++tool)
            weight = std::nearbyint(weight * favour); // halves to even
        // The floor of 1 keeps a pool drawable whatever luck and tools take away.
        weights[i] = std::max(1, static_cast<int>(weight) + luck);
    }
    return weights;
}

GemSpawner::Choice GemSpawner::DecideGemType() {
    const auto& pools = allSpawnableGems_sortedByRarityPools;
    if (pools.size() != poolCount) return noChoice;
    const float luck = pickaxeProperties ? pickaxeProperties->luck_level : 0;
    const float maxLevel = pickaxeProperties ? pickaxeProperties->maxLevel : 1;
    const Weights weights = PoolWeights(PlayerLevel(), luck, maxLevel, LuckTools());
    int total = 0;
    // Empty pools are left out here and in the walk below; both must skip the same ones, or the
    // draw could run past the last pool.
    for (std::size_t i = 0; i < pools.size(); ++i)
        if (!pools[i].empty()) total += weights[i];
    if (total == 0) {
        log().Warning("ACTIVATING FALLBACK");
        log().Error("No available gems to spawn");
        return noChoice;
    }
    int draw = random().Range(0, total);
    // With weights 100 and 73, a draw of 120 passes pool 0, leaves 20 and lands in pool 1.
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i].empty()) continue;
        if (draw < weights[i])
            return {static_cast<int>(i), random().Range(0, static_cast<int>(pools[i].size()))};
        draw -= weights[i];
    }
    return noChoice;
}

// A roll of 10 wins even after a small gem; otherwise a small gem is followed by a large one. With
// no small gem before, 1 to 3 is small, 4 to 7 medium, 8 and 9 large.
float GemSpawner::SizeForRoll(int roll, bool& lastGemWasSmall) {
    float size = largeSize;
    if (roll >= sizeRolls)
        size = extraLargeSize;
    else if (lastGemWasSmall)
        size = largeSize;
    else if (roll <= lastSmallRoll)
        size = smallSize;
    else if (roll <= lastMediumRoll)
        size = mediumSize;
    lastGemWasSmall = size == smallSize;
    return size;
}

float GemSpawner::DecideGemSize(bool spawningStartingGem) {
    // Starting gems range from 0.95 to 1.05 and leave lastGemWasSmall untouched.
    if (spawningStartingGem) return random().Range(startingSizeMin, startingSizeMax) / percent;
    if (magic8BallEquipped) {
        magic8BallEquipped = false; // used up
        lastGemWasSmall = false;
        return extraLargeSize;
    }
    return SizeForRoll(random().Range(1, sizeRolls + 1), lastGemWasSmall);
}

// Redraws until the height is at least minDistance from the last: after 0.5, the default band
// leaves 0.25 to 0.3 and 0.7 to 0.85.
float GemSpawner::DecideGemYPos() {
    // The last attempt is not drawn: the height stays where it was.
    for (int attempt = 1; attempt < maxAttempts; ++attempt) {
        const float candidate = random().Range(minSpawnPos, maxSpawnPos);
        if (std::abs(candidate - lastSpawnYPos) < minDistance) continue;
        lastSpawnYPos = candidate;
        return candidate;
    }
    return lastSpawnYPos;
}

// Rarity 3 at size 1.5 is worth 3 * 1.5 * 100 * 0.8 = 360.
float GemSpawner::CalculateGemValue(int rarityPool, float gemSizeMultiplier) {
    return static_cast<float>(rarityPool) * gemSizeMultiplier * valuePerSize * valueShare;
}

int GemSpawner::PlayerLevel() const { return levelHandler ? levelHandler->playerLevel() : 1; }

int GemSpawner::LuckTools() const { return int{luckBringerEquipped} + int{teddyEquipped}; }

} // namespace delvari
