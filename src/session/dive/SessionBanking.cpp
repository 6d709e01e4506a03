// The banking flight: the pocket's coins fly from the home base to the coin counter.
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/settings/SettingsHandler.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr int coinsPerFlyingCoin = 3000;
constexpr int mostFlyingCoins = 40;
constexpr pf::Vec2 spreadX{-0.7f, 0.1f}, spreadY{-0.15f, 0.15f};
constexpr float coinSize = 1;
constexpr float grownScale = 0.4f;
constexpr float growSeconds = 0.4f;
constexpr float flightDelay = 0.5f;
constexpr pf::Vec2 flightSeconds{1.6f, 2.4f};
constexpr int coinSortOrder = 40;

} // namespace

pf::Routine SessionHandler::SpawnAndAnimateCoinsFromPocketToCoins(pf::Vec3 startingPoint, pf::Vec3 endPoint) {
    spawningTweenedSecuredCoins = true; // claimed at once, so that the dive's end starts one flight only
    co_await pf::WaitUntil(
        [this] { return world().FindAllWithTag("tweenedCoin").empty() && !SaveInProgress(); });

    const int flight = ++flightSerial;
    alreadyAddedCoins = false;
    collectingCoinsFromPocketToCoins = true;
    const int snapshot = PocketCoins();
    // The snapshot is the bank's from now on; the pocket gives it up a coin at a time.
    coinHandler->Owe(CoinHandler::Balance::Bank, snapshot);
    coinHandler->Owe(CoinHandler::Balance::Pocket, -snapshot);
    camMover->forbidMovingCamera_homeBaseSessionCoinCollection = true;
    const int count = std::clamp(snapshot / coinsPerFlyingCoin, 1, mostFlyingCoins);
    textUpdater->animationProgress_totalCoinsToSpawn = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        LaunchCoin(i, count, snapshot, startingPoint, endPoint);
        if (i + 1 < count) co_await pf::Seconds(delayBetweenCoins);
    }
    spawningTweenedSecuredCoins = false;

    co_await pf::WaitUntil([this] { return coinsInFlight == 0; });
    co_await pf::NextFrame();
    if (flight != flightSerial) co_return; // a newer flight owns the progress now
    // However the counter ended its count-up, the flight is over now.
    collectingCoinsFromPocketToCoins = false;
    textUpdater->animationProgress_totalCoinsToSpawn = 0;
    textUpdater->animationProgress_coinsFinishedTweening = 0;
}

pf::Object& SessionHandler::CreateFlyingCoin(pf::Vec3 at) {
    // The gem detector's coin when the scene has one, so that every flying coin looks alike.
    if (world().HasTemplate(gemDetector->coinTemplate))
        if (auto* coin = world().Instantiate(gemDetector->coinTemplate, at, 0, object().stage().root)) {
            coin->SetTag("tweenedCoin");
            coin->localScale = pf::Vec3{0.0f, 0.0f, 1.0f};
            return *coin;
        }
    auto& coin = world().Create("TweenedCoin", object().stage().root);
    coin.SetTag("tweenedCoin");
    coin.SetPosition(at);
    coin.localScale = pf::Vec3{0.0f, 0.0f, 1.0f};
    auto& sprite = coin.Add<pf::SpriteRenderer>();
    sprite.sprite = "world/coin";
    sprite.size = {coinSize, coinSize};
    sprite.sortOrder = coinSortOrder;
    return coin;
}

void SessionHandler::LaunchCoin(int index, int count, int snapshot, pf::Vec3 startingPoint,
                                pf::Vec3 endPoint) {
    // The pocket gives up exactly the snapshot, a share a coin; coins that came in meanwhile stay.
    const int share = snapshot / count;
    const int take = index + 1 < count ? share : snapshot - share * (count - 1);
    coinHandler->Land(CoinHandler::Balance::Pocket, -take);

    auto& r = random();
    const pf::Vec3 at =
        startingPoint + pf::Vec3{r.Range(spreadX.x, spreadX.y), r.Range(spreadY.x, spreadY.y), 0};
    pf::Object& coin = CreateFlyingCoin({at.x, at.y, flightZ});
    ++coinsInFlight;

    pf::Tween::Scale(coin, grownScale, growSeconds).Ease(pf::Ease::OutQuad);
    pf::Tween::Move(coin, {endPoint.x, endPoint.y, flightZ}, r.Range(flightSeconds.x, flightSeconds.y))
        .Delay(flightDelay)
        .Ease(pf::Ease::InQuad)
        .OnComplete([self = pf::Ref<SessionHandler>(this), ref = pf::Ref<pf::Object>(&coin), snapshot] {
            if (self && ref) self->CoinArrived(*ref, snapshot);
        });
}

void SessionHandler::CoinArrived(pf::Object& coin, int snapshot) {
    --coinsInFlight;
    textUpdater->animationProgress_coinsFinishedTweening += 1;
    settings->UiHaptic();
    if (!coinArrivalSound->isPlaying()) coinArrivalSound->Play();
    world().Destroy(&coin);
    if (!alreadyAddedCoins) {
        coinHandler->Land(CoinHandler::Balance::Bank, snapshot);
        alreadyAddedCoins = true;
    }
    if (PocketCoins() <= 0) ReleaseCamera();
}

} // namespace delvari
