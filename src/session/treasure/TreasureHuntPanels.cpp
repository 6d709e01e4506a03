/*
 * Plays the two treasure screens as routines that wait on the state of the objects shown.
 * ActivateTreasureHuntScreen announces a hunt and closes once its chest has shrunk to nothing.
 * ActivateTreasureFoundPanel books the reward as owed, opens the panel, sends the coins flying and
 * waits for the panel to close before it saves. Each coin ends in ShowerCoinArrived, and
 * rewardPaid_, shared by the routine and the coins, makes sure the bank is paid once for a chest.
 */
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/DailyMissionController.h"
#include "session/missions/DailyMissionManager.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/settings/SettingsHandler.h"
#include "session/stats/StatisticsHandler.h"
#include "session/treasure/TreasureHuntHandler.h"

namespace delvari {
namespace {

constexpr float unitsOnCanvas = 78; ///< Canvas units a world unit, as the camera shows 10 of 780.
constexpr float scatterX = 0.5f, scatterDown = -0.15f, scatterUp = 0.2f;
constexpr float launchScale = 1.3f, restScale = 0.6f, growSeconds = 0.4f;
constexpr float flightDelay = 0.5f, shortestFlight = 1.6f, longestFlight = 2.4f;
constexpr float betweenCoins = 0.07f;

// An empty reference or an object without a RectTransform gives the zero position.
pf::Vec2 Anchored(const pf::Ref<pf::Object>& o) {
    const auto* rect = o ? o->Get<pf::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition : pf::Vec2{0};
}

// A type outside the list takes the nearest end: of three sprites, type 5 gets the last and a
// negative one the first. An empty list leaves the picture as it is.
void SetSprite(const pf::Ref<pf::Image>& image, const std::vector<std::string>& sprites, int type) {
    if (!image || sprites.empty()) return;
    image->sprite = sprites[std::min(sprites.size() - 1, static_cast<std::size_t>(std::max(0, type)))];
}

} // namespace

pf::Routine TreasureHuntHandler::ActivateTreasureHuntScreen() {
    // The announcement holds back while the level-up panel is open.
    co_await pf::WaitUntil([this] { return !(menuScreen && pf::Shown(menuScreen->panel_LevelUp)); });
    treasureHuntActivatedScreen->SetActive(true);
    if (pickaxeMover->UIPanel) pickaxeMover->UIPanel->SetActive(false);
    co_await pf::WaitUntil(
        [this] { return !treasureHuntScreen_chest || treasureHuntScreen_chest->localScale.x == 0; });
    treasureHuntActivatedScreen->SetActive(false);
    // The wait above ends at scale 0, so without this reset the next announcement would close as
    // soon as it opened.
    treasureHuntScreen_chest->localScale = pf::Vec3(startScreenChestScale);
}

pf::Routine TreasureHuntHandler::ActivateTreasureFoundPanel(pf::Ref<pf::Object> collectedTreasureInGame,
                                                            std::string treasureName) {
    collectedAllTweenedTreasureCoins = false;
    // The hunt is over and the chest taken: its reward is the player's from now on.
    const Reward reward = RewardOf(randomTreasureIndex_byCave);
    rewardPaid_ = false;
    // Booked before the first wait, so the debt exists however long the panel takes. PayReward
    // later lands the same amount.
    coinComponent->Owe(CoinHandler::Balance::Bank, reward.coins);
    // The captured reference turns empty once the chest is destroyed, and the panel opens only
    // then.
    co_await pf::WaitUntil([chest = collectedTreasureInGame] { return !chest; });
    StatisticsHandler::stats_treasures_amountReached += 1;
    ShowChestOnPanel(randomTreasureIndex_byCave, treasureName, reward);
    pf::Object* bank = &currentCoinsText->object();
    co_await pf::WaitUntil(
        [this, bank] { return pf::Shown(openedTreasureScreen) && bank->localScale.x >= 0.01f; });
    uiSounds_audioSource->PlayOneShot(openChest_audioClip);
    // Compares with exactly 1, so whatever scales the bank text has to finish on that value or the
    // coins never start.
    co_await pf::WaitUntil([bank] { return bank->localScale.x == 1; });
    co_await CoinShower(reward);
    // CoinShower returns after the last launch, with coins still in the air; this waits until none
    // is left.
    co_await pf::WaitUntil([this] { return !world().FindWithTag("tweenedCoin"); });
    if (!rewardPaid_) PayReward(reward); // no coin of the shower could be made
    closeButton->SetActive(true);
    collectedAllTweenedTreasureCoins = true;
    co_await pf::WaitUntil([this] { return !pf::Shown(panel_treasureFound); });
    closeButton->SetActive(false);
    // Started on the session handler, so the save is that component's routine and this one goes on
    // without waiting for it.
    sessionHandler->StartRoutine(sessionHandler->AutosaveProgress(0));
    // Back to 0, so that the next chest's panel waits for the text to grow again before the sound
    // and the coins.
    bank->localScale = pf::Vec3(0);
    if (auto* manager = missions->missionManager()) manager->mission_treasuresCollected_session += 1;
}

void TreasureHuntHandler::ShowChestOnPanel(int type, const std::string& name, const Reward& reward) {
    SetSprite(usedChestImage, chestImages, type);
    SetSprite(usedChestImage2, chestImages, type);
    SetSprite(usedOpenChestImage, openChestImages, type);
    treasureNameText->SetText(name);
    panel_treasureFound->SetActive(true);
    addedCoinsText->SetText("+" + UITextUpdater::FormatCoinText(reward.coins));
}

pf::Routine TreasureHuntHandler::CoinShower(Reward reward) {
    // Set before the first launch, so the total is known by the time a coin arrives.
    textUpdater->animationProgress_totalCoinsToSpawn = static_cast<float>(reward.flyingCoins);
    for (int i = 0; i < reward.flyingCoins; ++i) {
        LaunchCoin(reward);
        // No pause follows the last coin: 30 coins make 29 pauses, about 2 seconds.
        if (i + 1 < reward.flyingCoins) co_await pf::Seconds(betweenCoins);
    }
}

void TreasureHuntHandler::LaunchCoin(const Reward& reward) {
    pf::Object* coin = world().Instantiate(panelCoinTemplate, {0, 0, 0}, 0, whereToSpawnCoins->parent());
    auto* rect = coin ? coin->Get<pf::RectTransform>() : nullptr;
    if (!rect) return;
    const pf::Vec2 from =
        Anchored(whereToSpawnCoins) +
        unitsOnCanvas * pf::Vec2{random().Range(-scatterX, scatterX), random().Range(scatterDown, scatterUp)};
    const pf::Vec2 to = Anchored(whereToTravel);
    rect->anchoredPosition = from;
    coin->localScale *= launchScale;
    // With a template scale of 1, the coin shrinks from 1.3 to 0.6 in 0.4 seconds, just before the
    // flight begins at 0.5.
    pf::Tween::Scale(*coin, pf::Vec3(restScale), growSeconds).Ease(pf::Ease::OutQuad);
    // Delay and flight together bring a coin in 2.1 to 2.9 seconds after its launch, so coins may
    // overtake each other. The completion callback copies the reward, because the coin can outlast
    // the CoinShower call whose parameter is referenced here.
    pf::Tween::Value<pf::Vec2>(*coin, from, to, random().Range(shortestFlight, longestFlight),
                               [rect = pf::Ref<pf::RectTransform>(rect)](pf::Vec2 at) {
                                   if (rect) rect->anchoredPosition = at;
                               })
        .Delay(flightDelay)
        .Ease(pf::Ease::InQuad)
        .OnComplete([this, ref = pf::Ref<pf::Object>(coin), reward] {
            if (ref) ShowerCoinArrived(*ref, reward);
        });
}

// Has no guard of its own: both callers test rewardPaid_ first, and a second call would land the
// coins twice.
void TreasureHuntHandler::PayReward(const Reward& reward) {
    rewardPaid_ = true;
    coinComponent->Land(CoinHandler::Balance::Bank, reward.coins);
    StatisticsHandler::Add(StatisticsHandler::stats_treasures_rewardCollected, reward.coins);
}

void TreasureHuntHandler::ShowerCoinArrived(pf::Object& coin, const Reward& reward) {
    textUpdater->animationProgress_coinsFinishedTweening += 1;
    settings->UiHaptic();
    // The first coin to arrive pays the whole reward; the 29 others of a 30-coin shower only add
    // progress, haptics and sound.
    if (!rewardPaid_) PayReward(reward);
    if (coinReachedDestination_AudioSource && !coinReachedDestination_AudioSource->isPlaying())
        coinReachedDestination_AudioSource->Play();
    world().Destroy(&coin);
}

} // namespace delvari
