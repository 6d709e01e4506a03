/*
 * Runs the classic game's life cycle on static state that the save file, the shop and the displays
 * share. RestartGame puts the scene back to its start and sets ingame; from then on Update turns
 * the hits counted by the impact spawner into lost health, and at zero ends the run and saves.
 * Outside a run Update refreshes the upgrade UI instead. Coins are kept in two amounts, those
 * already landed and those still owed, and a save writes their sum.
 */
#include "classic/GameManager.h"

#include "classic/AdHandler.h"

#include "classic/FileAccess.h"
#include "classic/GameOverGemsDisplay.h"
#include "classic/GemCollectionTracker.h"
#include "classic/GemSpawning.h"
#include "classic/GroundManager.h"
#include "classic/PickaxeMoving.h"
#include "classic/RandomTrackPlayer.h"
#include "classic/TreasureSpawning.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "session/coins/UITextUpdater.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/pickups/GemActivator.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace delvari::classic {

bool GameManager::firstTimeUser = true;
float GameManager::health = 100;
float GameManager::baseHealthMinusMultiplier = 0.3f;
float GameManager::minHealthMinusMultiplier = 0.02f;
std::int64_t GameManager::coins = 0;
std::int64_t GameManager::coinsOwed = 0;
bool GameManager::ingame = false;
int GameManager::luckLevel = 0, GameManager::strengthLevel = 0, GameManager::speedLevel = 0,
    GameManager::durabilityLevel = 0, GameManager::flashlightLevel = 0;
int GameManager::maxLevel = 500;

namespace {

const bool classState = pf::ClassState::Register([] {
    GameManager::firstTimeUser = true;
    GameManager::health = 100;
    GameManager::coins = 0;
    GameManager::coinsOwed = 0;
    GameManager::ingame = false;
    GameManager::luckLevel = GameManager::strengthLevel = GameManager::speedLevel = 0;
    GameManager::durabilityLevel = GameManager::flashlightLevel = 0;
});

constexpr float fullHealth = 100;
constexpr float firstTimeHealth = 60;    ///< A first-time player's runs start lower, to show the loss.
constexpr float lowHealth = 20;          ///< Below it the bar warns.
constexpr float controlsHintsUntil = 58; ///< The controls hints go once the first hits have cost this much.
constexpr pf::Vec3 movingObjectStart{3.15f, 0, -10};
constexpr pf::Vec3 pickaxeStart{3.453f, -0.555f, 0};
constexpr float lightAtLevel0 = 3.4f, lightGain = 3.86f;

// Maps a level to 0..1 for the upgrade formulas: level 250 of 500 gives 0.5.
float Fraction(int level) {
    return std::clamp(static_cast<float>(level) / static_cast<float>(GameManager::maxLevel), 0.0f, 1.0f);
}

} // namespace

std::string GameManager::FormatCoinText(std::int64_t value) { return UITextUpdater::FormatCoinText(value); }

namespace {

/// `balance` + `amount` within [0, the largest 64-bit integer], for a balance that is never negative.
std::int64_t SaturatedSum(std::int64_t balance, std::int64_t amount) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // Compares by subtraction, because balance + amount could itself overflow, which is undefined
    // for signed integers.
    if (amount > 0 && balance > most - amount) return most;
    // A negative amount cannot overflow against a balance of 0 or more; taking off more than is
    // there gives 0.
    return std::max<std::int64_t>(balance + amount, 0);
}

} // namespace

void GameManager::AddCoins(std::int64_t amount) { coins = SaturatedSum(coins, amount); }

void GameManager::OweCoins(std::int64_t amount) { coinsOwed = SaturatedSum(coinsOwed, amount); }

// Moves coins from owed to landed without changing what a save would write: with 100 landed and 30
// owed, landing 10 gives 110 and 20, still 130.
void GameManager::LandCoins(std::int64_t amount) {
    coinsOwed = SaturatedSum(coinsOwed, -amount);
    AddCoins(amount);
}

std::int64_t GameManager::SavedCoins() { return SaturatedSum(coins, coinsOwed); }

void GameManager::ShowAll(const std::vector<pf::Ref<pf::Object>>& objects, bool shown) {
    for (const auto& o : objects)
        o->SetActive(shown);
}

void GameManager::HideTutorialHints() {
    for (auto* list : {&tutObjects_controls, &tutObjects_gameOver, &tutObjects_upgrades, &tutObjects_play,
                       &tutObjects_caves})
        ShowAll(*list, false);
}

void GameManager::Start() {
    (void)classState;
    // A returning player's ads start at once; a first-time player gets the consent screen and the
    // hints instead, and no ads are started here.
    if (!firstTimeUser) {
        TriggerAdInit();
        HideTutorialHints();
        return;
    }
    panel_consentScreen->SetActive(true);
    for (auto* list : {&tutObjects_controls, &tutObjects_gameOver, &tutObjects_upgrades, &tutObjects_caves})
        ShowAll(*list, true);
}

void GameManager::TriggerAdInit() { ads->InitializeAdsOnce(); }

void GameManager::TriggerATTRequest() {
    if (WaitForATTRequestToInitializeAds) WaitForATTRequestToInitializeAds();
}

void GameManager::Update() {
    if (ingame) {
        UpdateHealthBar();
        UpdateCoinsUI();
    } else {
        RefreshUpgradeUI();
    }
    // Checked after the health bar has taken this frame's hits, so a fatal hit ends the run in the
    // same frame with the bar already at 0.
    if (health <= 0 && ingame) TriggerGameOver();
}

void GameManager::UpdateHealthBar() {
    const bool low = health < lowHealth;
    healthBarhiding_fillArea->SetActive(low);
    healthBarhiding_heart->SetActive(low);
    if (health > 0) {
        const float t = Fraction(durabilityLevel);
        // Loss for each hit, falling in a straight line with durability: 0.3 at level 0, 0.16 at
        // level 250 and 0.02 at level 500.
        const float loss =
            baseHealthMinusMultiplier + (minHealthMinusMultiplier - baseHealthMinusMultiplier) * t;
        health = std::max(health - loss * static_cast<float>(impactSpawner->hitsCount), 0.0f);
        // Emptied once charged, or the same hits would cost health again in the next frame.
        impactSpawner->hitsCount = 0;
        // From a start of 60 at durability 0, six hits leave 58.2 and the hints stay; the seventh
        // leaves 57.9 and hides them.
        if (health < controlsHintsUntil && firstTimeUser) ShowAll(tutObjects_controls, false);
    } else {
        health = 0;
    }
    // Rounded for display only: a health of 0.4 reads as 0 while the run still goes on.
    healthBar_value->SetText(fmt::format("{}/100", std::nearbyint(health)));
    healthBar_slider->SetValue(health);
}

void GameManager::UpdateCoinsUI() { coinsDisplay->SetText(FormatCoinText(coins)); }

void GameManager::TriggerGameOver() {
    if (TryActivatingReviveButton) TryActivatingReviveButton();
    ingameMusic->Pause();
    // Keeps Update from triggering the game over again while health stays at 0.
    ingame = false;
    panel_GameOver->SetActive(true);
    fileAccess->SaveGlobalGameData();
}

void GameManager::RestartGame() {
    gemTracker->ClearRun();
    gameOverGemsDisplay->ClearGemSlots();
    UpdateFlashlightScale();
    if (caveEventManager.DestroyAllEventObjects) caveEventManager.DestroyAllEventObjects();
    // Hits left over from the last run would otherwise be charged to the new one in its first
    // frame.
    impactSpawner->hitsCount = 0;
    health = fullHealth;
    ingameMusic->AssignRandomTrack();
    if (caveEventManager.ResetSchedule) caveEventManager.ResetSchedule();
    if (firstTimeUser)
        health = firstTimeHealth;
    else
        HideTutorialHints();
    ingame = true;
    panel_Menu->SetActive(false);
    // The old grounds go before the first new one is spawned further down; the other way round,
    // the new one would be cleared with them. The gems below keep the same order.
    groundManager->ClearGrounds();
    pickaxeMoving->ResetPickaxePos();
    movingObject->localPosition = movingObjectStart;
    flashlight->SetPosition(pickaxeStart);
    flashlight2->SetPosition(pickaxeStart);
    groundManager->SpawnFirstGround();
    gemSpawning->ClearGems();
    gemSpawning->SpawnStartingGems();
    gemSpawning->ResetSpawning();
    treasureSpawning->ResetTreasureHunt();
    fileAccess->SaveGlobalGameData();
}

void GameManager::UpdateFlashlightScale() {
    const float t = Fraction(flashlightLevel);
    // The light's scale grows from 3.4 at level 0 through 5.33 at level 250 to 7.26 at level 500.
    // The gem radii below grow along with it, by at most 1, and both by the same amount, so the
    // gap between entering and leaving stays as it is by default.
    flashlight2->localScale = pf::Vec3(lightAtLevel0 + lightGain * t);
    GemActivator::enterRadius = GemActivator::defaultEnterRadius + t;
    GemActivator::exitRadius = GemActivator::defaultExitRadius + t;
}

} // namespace delvari::classic
