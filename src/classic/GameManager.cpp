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

float Fraction(int level) {
    return std::clamp(static_cast<float>(level) / static_cast<float>(GameManager::maxLevel), 0.0f, 1.0f);
}

} // namespace

std::string GameManager::FormatCoinText(std::int64_t value) { return UITextUpdater::FormatCoinText(value); }

namespace {

/// `balance` + `amount` within [0, the largest 64-bit integer], for a balance that is never negative.
std::int64_t SaturatedSum(std::int64_t balance, std::int64_t amount) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    if (amount > 0 && balance > most - amount) return most;
    return std::max<std::int64_t>(balance + amount, 0);
}

} // namespace

void GameManager::AddCoins(std::int64_t amount) { coins = SaturatedSum(coins, amount); }

void GameManager::OweCoins(std::int64_t amount) { coinsOwed = SaturatedSum(coinsOwed, amount); }

void GameManager::LandCoins(std::int64_t amount) {
    coinsOwed = SaturatedSum(coinsOwed, -amount);
    AddCoins(amount);
}

std::int64_t GameManager::SavedCoins() { return SaturatedSum(coins, coinsOwed); }

void GameManager::ShowAll(const std::vector<pf::Ref<pf::Object>>& objects, bool shown) {
    for (const auto& o : objects)
        if (o) o->SetActive(shown);
}

void GameManager::HideTutorialHints() {
    for (auto* list : {&tutObjects_controls, &tutObjects_gameOver, &tutObjects_upgrades, &tutObjects_play,
                       &tutObjects_caves})
        ShowAll(*list, false);
}

void GameManager::Start() {
    (void)classState;
    if (!firstTimeUser) {
        TriggerAdInit();
        HideTutorialHints();
        return;
    }
    if (panel_consentScreen) panel_consentScreen->SetActive(true);
    for (auto* list : {&tutObjects_controls, &tutObjects_gameOver, &tutObjects_upgrades, &tutObjects_caves})
        ShowAll(*list, true);
}

void GameManager::TriggerAdInit() {
    if (AdHandler::Instance) AdHandler::Instance->InitializeAdsOnce();
}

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
    if (health <= 0 && ingame) TriggerGameOver();
}

void GameManager::UpdateHealthBar() {
    const bool low = health < lowHealth;
    for (auto* overlay : {&healthBarhiding_fillArea, &healthBarhiding_heart})
        if (*overlay) (*overlay)->SetActive(low);
    if (health > 0) {
        const float t = Fraction(durabilityLevel);
        const float loss =
            baseHealthMinusMultiplier + (minHealthMinusMultiplier - baseHealthMinusMultiplier) * t;
        const int hits = impactSpawner ? impactSpawner->hitsCount : 0;
        health = std::max(health - loss * static_cast<float>(hits), 0.0f);
        if (impactSpawner) impactSpawner->hitsCount = 0;
        if (health < controlsHintsUntil && firstTimeUser) ShowAll(tutObjects_controls, false);
    } else {
        health = 0;
    }
    if (healthBar_value) healthBar_value->SetText(fmt::format("{}/100", std::nearbyint(health)));
    if (healthBar_slider) healthBar_slider->SetValue(health);
}

void GameManager::UpdateCoinsUI() {
    if (coinsDisplay) coinsDisplay->SetText(FormatCoinText(coins));
}

void GameManager::TriggerGameOver() {
    if (TryActivatingReviveButton) TryActivatingReviveButton();
    if (ingameMusic) ingameMusic->Pause();
    ingame = false;
    if (panel_GameOver) panel_GameOver->SetActive(true);
    if (fileAccess) fileAccess->SaveGlobalGameData();
}

void GameManager::RestartGame() {
    if (GemCollectionTracker::I) GemCollectionTracker::I->ClearRun();
    if (gameOverGemsDisplay) gameOverGemsDisplay->ClearGemSlots();
    UpdateFlashlightScale();
    if (caveEventManager.DestroyAllEventObjects) caveEventManager.DestroyAllEventObjects();
    if (impactSpawner) impactSpawner->hitsCount = 0;
    health = fullHealth;
    if (ingameMusic) ingameMusic->AssignRandomTrack();
    if (caveEventManager.ResetSchedule) caveEventManager.ResetSchedule();
    if (firstTimeUser)
        health = firstTimeHealth;
    else
        HideTutorialHints();
    ingame = true;
    if (panel_Menu) panel_Menu->SetActive(false);
    if (groundManager) groundManager->ClearGrounds();
    if (pickaxeMoving) pickaxeMoving->ResetPickaxePos();
    if (movingObject) movingObject->localPosition = movingObjectStart;
    for (auto* light : {&flashlight, &flashlight2})
        if (*light) (*light)->SetPosition(pickaxeStart);
    if (groundManager) groundManager->SpawnFirstGround();
    if (gemSpawning) {
        gemSpawning->ClearGems();
        gemSpawning->SpawnStartingGems();
        gemSpawning->ResetSpawning();
    }
    if (treasureSpawning) treasureSpawning->ResetTreasureHunt();
    if (fileAccess) fileAccess->SaveGlobalGameData();
}

void GameManager::UpdateFlashlightScale() {
    const float t = Fraction(flashlightLevel);
    if (flashlight2) flashlight2->localScale = pf::Vec3(lightAtLevel0 + lightGain * t);
    GemActivator::enterRadius = GemActivator::defaultEnterRadius + t;
    GemActivator::exitRadius = GemActivator::defaultExitRadius + t;
}

} // namespace delvari::classic
