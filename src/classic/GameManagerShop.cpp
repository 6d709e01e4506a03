// The upgrade shop's part of the run's manager: prices, purchases and the panel's rows.
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/PickaxeProperties_miningHitSizeAssigner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace delvari::classic {

namespace {

// One above the largest 64-bit integer and exact as a double, so comparing with `>=` catches each
// price that the cast could not hold.
constexpr double saturatedPrice =
    9223372036854775808.0; ///< 2^63: a price this high is the most a balance holds.

// The cast keeps the division from truncating: with a maximum of 20, level 5 gives 25 rather than
// 0.
double Percent(int level) { return static_cast<double>(level) / GameManager::maxLevel * 100; }

} // namespace

// Hands out a reference to the shared static counter, so `ApplyUpgrade` can raise it in place. A
// value outside the five cases gets a scratch integer, zeroed on each such call so that an earlier
// write to it does not carry over.
int& GameManager::Level(UpgradeType type) {
    static int none = 0;
    switch (type) {
    case UpgradeType::Luck:
        return luckLevel;
    case UpgradeType::Strength:
        return strengthLevel;
    case UpgradeType::Speed:
        return speedLevel;
    case UpgradeType::Durability:
        return durabilityLevel;
    case UpgradeType::Flashlight:
        return flashlightLevel;
    }
    none = 0;
    return none;
}

int GameManager::GetCurrentLevel(UpgradeType type) { return Level(type); }

// The price is the base times the growth raised to the current level, so it is what the next level
// costs. At the default 1.25, a base of 50 costs 50 at level 0, 62 at level 1 (62.5, as halves
// round to even by default) and 78 at level 2 (78.125).
std::int64_t GameManager::GetCostForCurrentLevel(UpgradeType type) const {
    int base = 0;
    switch (type) {
    case UpgradeType::Luck:
        base = baseCostLuck;
        break;
    case UpgradeType::Strength:
        base = baseCostStrength;
        break;
    case UpgradeType::Speed:
        base = baseCostSpeed;
        break;
    case UpgradeType::Durability:
        base = baseCostDurability;
        break;
    case UpgradeType::Flashlight:
        base = baseCostFlashlight;
        break;
    }
    const double price =
        std::nearbyint(std::pow(static_cast<double>(costGrowthPerLevel), GetCurrentLevel(type)) * base);
    // Has to come before the cast, because converting a double beyond the integer's range is
    // undefined behaviour.
    if (price >= saturatedPrice) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(price);
}

bool GameManager::CanUpgrade(UpgradeType type) const {
    return coins >= GetCostForCurrentLevel(type) && GetCurrentLevel(type) < maxLevel;
}

// The price is read before the level goes up, since it is computed from that level. With too few
// coins nothing changes, not even the labels.
void GameManager::ApplyUpgrade(UpgradeType type) {
    const std::int64_t price = GetCostForCurrentLevel(type);
    if (coins < price) return;
    coins -= price;
    ++Level(type);
    if (type == UpgradeType::Luck) gemSpawning->BuildSpawnTable();
    if (type == UpgradeType::Flashlight) UpdateFlashlightScale();
    // All five rows are redone, not just the bought one: the smaller balance may put other
    // upgrades out of reach.
    RefreshUpgradeUI();
}

void GameManager::UpdateOneUpgrade(UpgradeType type, int currentLevel, pf::Label& levelLabel,
                                   pf::Label& priceLabel, pf::Button& button, pf::Image& arrow) {
    levelLabel.SetText(currentLevel < maxLevel ? fmt::format("Level {}", currentLevel) : "MAX");
    priceLabel.SetText(FormatCoinText(GetCostForCurrentLevel(type)));
    const bool can = CanUpgrade(type);
    button.interactable = can;
    arrow.color = can ? pf::Color{1, 1, 1, 1} : disabledArrowTint;
}

// Follows any change of balance or level, as labels, buttons and arrows hold copies of that state.
// The text and image references are used unchecked and must be wired.
void GameManager::RefreshUpgradeUI() {
    UpdateCoinsUI();
    UpdateOneUpgrade(UpgradeType::Luck, luckLevel, *luckLevelText, *luckPriceText, *luckButton, *luckArrow);
    UpdateOneUpgrade(UpgradeType::Strength, strengthLevel, *strengthLevelText, *strengthPriceText,
                     *strengthButton, *strengthArrow);
    UpdateOneUpgrade(UpgradeType::Speed, speedLevel, *speedLevelText, *speedPriceText, *speedButton,
                     *speedArrow);
    UpdateOneUpgrade(UpgradeType::Durability, durabilityLevel, *durabilityLevelText, *durabilityPriceText,
                     *durabilityButton, *durabilityArrow);
    UpdateOneUpgrade(UpgradeType::Flashlight, flashlightLevel, *flashlightLevelText, *flashlightPriceText,
                     *flashlightButton, *flashlightArrow);
    // The bonus is the starting falloff over the current one, so a smaller falloff reads as more
    // luck: 0.6 against 0.5 shows +20.00%. At zero or below the old text stays, which avoids the
    // division.
    const float falloff = gemSpawning->currentWeightFalloff();
    if (falloff > 0)
        luckDescText->SetText(
            fmt::format("Higher chance of finding a rare gem (+{:.2f}%)",
                        (static_cast<double>(gemSpawning->baseWeightFalloff) / falloff - 1) * 100));
    // Shown as growth over the smallest stamp: 1.5 times that size reads +50.0%.
    const double stamp = PickaxeProperties_miningHitSizeAssigner::CalcStampSize(strengthLevel, maxLevel);
    strengthDescText->SetText(
        fmt::format("Increases the hit radius of the pickaxe (+{:.1f}%)",
                    (stamp / PickaxeProperties_miningHitSizeAssigner::MIN_STAMP_SIZE - 1) * 100));
    // This row and the two below show how far the level is towards the maximum, not a measured
    // effect on play.
    speedDescText->SetText(
        fmt::format("Increases movement and rotation speed ({:.1f}%)", Percent(speedLevel)));
    durabilityDescText->SetText(
        fmt::format("Lose less health when mining ({:.1f}%)", Percent(durabilityLevel)));
    flashlightDescText->SetText(
        fmt::format("Increases the ingame view range ({:.1f}%)", Percent(flashlightLevel)));
}

void GameManager::ScrollUpgradesList() {
    // The first-time step points at a row part-way down; otherwise the list opens at its top.
    if (scrollBar_upgrades && !firstTimeUser) scrollBar_upgrades->ScrollToStart();
}

// Works once per first-time user: clearing the flag makes later calls return early and lets
// `ScrollUpgradesList` open the list at its top again.
void GameManager::ToggleFingerTutStepUpgrades() {
    if (!firstTimeUser) return;
    ShowAll(tutObjects_upgrades, false);
    ShowAll(tutObjects_play, true);
    firstTimeUser = false;
}

} // namespace delvari::classic
