/*
 * Carries a pickup's or a reward's coins to the pocket. SpawnAndAnimateCoins books the amount as
 * owed, and FlyOwedCoin then launches a single coin object that stands for the whole amount. When
 * the coin arrives, CoinArrived lands that same amount, so owing and landing must stay paired.
 * Static counters shared by all flights tell when the last launched coin is in and the camera may
 * move again.
 */
#include "platform/animation/Tween.h"
#include "platform/core/World.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/settings/SettingsHandler.h"

namespace delvari {
namespace {

constexpr float scatter = 0.8f; ///< How far from the pickup a coin may appear.
constexpr float nearestZ = -20, farthestZ = -2;
constexpr float grownScale = 0.4f, growSeconds = 0.4f;
constexpr float flightDelay = 0.5f, shortestFlight = 1.6f, longestFlight = 2.4f;

} // namespace

pf::Routine GemDetector::SpawnAndAnimateCoins(pf::Vec3 collectionPoint, float valueToCollect,
                                              int /*rarityPool*/, float /*gemSizeMultiplier*/,
                                              bool isCollectingFromMissionCompleted) {
    // The value is the player's from now on, though its coin lands a little later.
    const int coins = CoinHandler::CoinsOf(valueToCollect);
    coinComponent->Owe(CoinHandler::Balance::Pocket, coins);
    return FlyOwedCoin(collectionPoint, coins, !isCollectingFromMissionCompleted);
}

pf::Routine GemDetector::FlyOwedCoin(pf::Vec3 collectionPoint, int coins, bool waitForGem) {
    // Counted before the wait, so a coin still held back already belongs to the batch.
    ++totalNumberOfCoinsAcrossAllInstances;
    OnValueCollected(coins);
    if (waitForGem) {
        allowedToAnimateCoins = false;
        co_await pf::WaitUntil([this] { return CoinsMayFly(); });
    }
    pf::Object* pouch = coinPouchPosition.get();
    // Only x and y follow the pickup, each off by up to 0.8; the depth is drawn between -20 and
    // -2.
    const pf::Vec3 from{collectionPoint.x + random().Range(-scatter, scatter),
                        collectionPoint.y + random().Range(-scatter, scatter),
                        random().Range(nearestZ, farthestZ)};
    // The coin travels in the pouch's frame, so it lands on the pocket text while the camera moves.
    pf::Object* coin = world().Instantiate(coinTemplate, from, 0, pouch->parent());
    if (!coin) {
        log().Error("A flying coin could not be made: {} coins go straight into the pocket", coins);
        coinComponent->Land(CoinHandler::Balance::Pocket, coins);
        co_return;
    }
    const pf::Vec3 to{pouch->localPosition.x, pouch->localPosition.y, dimensionCorrection.z};
    pf::Tween::Scale(*coin, pf::Vec3(grownScale), growSeconds).Ease(pf::Ease::OutQuad);
    // With the delay of 0.5 s the coin lands 2.1 to 2.9 s after it appears.
    pf::Tween::MoveLocal(*coin, to, random().Range(shortestFlight, longestFlight))
        .Delay(flightDelay)
        .Ease(pf::Ease::InQuad)
        .OnComplete([this, ref = pf::Ref<pf::Object>(coin), coins] {
            // The coin may be destroyed before the tween completes, so it is held by a Ref and
            // checked here.
            if (ref) CoinArrived(*ref, coins);
        });
}

// Three things hold a coin back: the pickup's animation hasn't released it, the level bar still
// has to fill, or the level-up panel is open.
bool GemDetector::CoinsMayFly() const {
    if (!allowedToAnimateCoins) return false;
    const bool panelShown = levelHandler->levelUp_Panel && levelHandler->levelUp_Panel->activeInHierarchy();
    return !levelHandler->shouldFillProgressBar && !panelShown;
}

void GemDetector::CoinArrived(pf::Object& coin, int coins) {
    ++coinsReachedTheirDestination;
    settings->UiHaptic();
    // With two coins launched, the first arrival gives 0.5 and the camera stays held; the second
    // gives 1 and frees it.
    scaleIncrement = coinsReachedTheirDestination / totalNumberOfCoinsAcrossAllInstances;
    coinComponent->Land(CoinHandler::Balance::Pocket, coins);
    if (scaleIncrement >= 1) camMover->forbidMovingCamera = false;
    world().Destroy(&coin);
}

} // namespace delvari
