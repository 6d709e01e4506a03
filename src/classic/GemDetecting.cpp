/*
 * Turns touched pickups into coins that fly to the counter and pay the classic balance. A touch is
 * sorted into chest, shower gem, cluster coin or gem, and its worth is split into equal shares.
 * The whole sum is first owed to `GameManager`, then landed share by share as the coins arrive, so
 * what is owed and what is landed must match. Chests take two steps: the touch owes the pay and
 * queues its share, and `OpenTreasure` later launches the coins.
 */
#include "classic/GemDetecting.h"

#include "classic/GameManager.h"
#include "classic/GemCollectionTracker.h"
#include "classic/GemSpawning.h"
#include "classic/TreasureSpawning.h"
#include "platform/animation/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiQuery.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemValueContainer.h"

#include <algorithm>
#include <cmath>

namespace delvari::classic {

namespace {

constexpr float largestSize = 2.2f;
constexpr float openingWait = 3; ///< Seconds between the panel's open action and the first coin.
constexpr float shrinkSeconds = 0.02f;
constexpr float nearestDepth = 2, farthestDepth = 20, clusterCoinZ = -10;
constexpr float jumpHeight = 0.5f; ///< How far a coin's way to the counter bows up.
/// The coin is turned by the Euler angles (0, 90, -90), which face it to the camera; in the plane that
/// leaves the turn about z.
constexpr float coinTurn = -90;

// The object's name alone decides this, so renaming the coin's template would change how it is
// paid.
bool IsClusterCoin(const pf::Object& o) { return o.name.find("NormalCoin") != std::string::npos; }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
std::int64_t Round(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

/// The picture drawn under a pickup's "Sprite" child, by name.
std::string PictureOf(const pf::Object& pickup) {
    const pf::Object* sprite = pickup.Find("Sprite");
    if (!sprite) return {};
    if (auto* drawn = sprite->GetInChildren<pf::SpriteRenderer>(true)) return drawn->sprite;
    return {};
}

} // namespace

// Rises by one every four caves: caves 1 to 4 give 1, cave 5 gives 2.
std::int64_t GemDetecting::GetCaveMultiplier() const { return (gemSpawning->currentCaveID - 1) / 4 + 1; }

std::string_view GemDetecting::SizeLabel(float size) {
    return size > largestSize ? "??" : GemValueContainer::SizeName(size);
}

std::string_view GemDetecting::RarityLabel(int rarityPool) {
    return GemValueContainer::RarityName(std::clamp(rarityPool, 1, 8));
}

// Size sets a base of 2 to 8 coins and rarity scales it, rounded up: size 1.0 at rarity 3 gives 4
// * 5 = 20 coins.
int GemDetecting::CoinCount(float size, int rarity) {
    const int s = size <= 0.8f ? 2 : size <= 1.2f ? 4 : size <= 1.6f ? 6 : 8;
    return s * static_cast<int>(std::ceil(1.5 * rarity));
}

// Only a cluster coin's worth is multiplied by the cave here: 3 at multiplier 2 becomes one coin
// of 6. Another pickup worth 50 over 20 coins gets shares of 2 and a rest of 10.
GemDetecting::CoinShares GemDetecting::Shares(double value, float size, int rarity, bool cluster,
                                              std::int64_t caveMultiplier) {
    CoinShares pay;
    pay.coins = cluster ? 1 : CoinCount(size, rarity);
    const double total =
        cluster ? static_cast<double>(Round(value * static_cast<double>(caveMultiplier))) : value;
    // Each coin carries at least 1, and rounding up can exceed the worth: 70 over 20 coins gives
    // shares of 4, 80 in all. The rest is then held at 0 instead of going negative.
    pay.share = std::max<std::int64_t>(Round(total / pay.coins), 1);
    pay.rest = std::max<std::int64_t>(Round(total) - pay.share * pay.coins, 0);
    return pay;
}

void GemDetecting::OnTriggerEnter(pf::Collider& other) {
    pf::Object& c = other.object();
    if (c.CompareTag("Treasure")) return HandleTreasurePickup(c);
    // Apart from chests, the tag and the worth sit on the parent of the object that was touched.
    pf::Object* p = c.parent();
    if (!p) return;
    auto* worth = p->Get<GemValueContainer>();
    if (p->CompareTag("caveEvent_showerGem")) {
        if (!worth || worth->_value <= 0 || (IsBadShowerGem && IsBadShowerGem(*p))) return;
        StartRoutine(SpawnAndFlyCoins(*p, static_cast<float>(worth->_value)));
        worth->_value = GemValueContainer::collectedValue;
        world().Destroy(p);
        return;
    }
    if (!p->CompareTag("Gem") || !worth || worth->_value <= 0) return;
    if (IsClusterCoin(*p)) {
        coinSound->PlayOneShot(coinCollectClip);
    } else {
        PlayGemPopAnimation(*p);
        p->Get<GemFoundAnimation>()->sound->Play();
        // Must run before the worth is overwritten below, since the summary prints it.
        ShowGemSummary(*p);
    }
    StartRoutine(SpawnAndFlyCoins(*p, static_cast<float>(worth->_value)));
    // The routine received the worth as an argument, so it can be replaced here, marking the
    // pickup as collected while it is still in the scene.
    worth->_value = GemValueContainer::collectedValue;
}

void GemDetecting::PlayGemPopAnimation(pf::Object& gem) {
    pf::Sequence::Create(gem)
        .Append(pf::Tween::Scale(gem, gemPopScale, gemPopDuration).Ease(pf::Ease::OutBack))
        .Append(pf::Tween::Scale(gem, pf::Vec3(0), gemPopDuration).Ease(pf::Ease::InBack))
        .AppendCallback([&world = world(), ref = pf::Ref<pf::Object>(&gem)] {
            if (ref) world.Destroy(ref.get());
        });
}

void GemDetecting::ShowGemSummary(const pf::Object& gem) {
    const auto* worth = gem.Get<GemValueContainer>();
    if (!worth) return;
    // Switched off and on again so that a panel still open for the previous gem opens afresh.
    gemSummaryRoot->SetActive(false);
    gemSummaryName->SetText(gem.name);
    gemSummarySize->SetText(std::string(SizeLabel(worth->_size)));
    gemSummaryRarity->SetText(std::string(RarityLabel(worth->_rarityPool)));
    gemSummaryValue->SetText("+" + GameManager::FormatCoinText(worth->_value));
    gemSummaryRoot->SetActive(true);
}

pf::Routine GemDetecting::SpawnAndFlyCoins(pf::Object& gem, float value) {
    // Everything about the pickup is read now: it may be gone before the last coin leaves.
    const auto* worth = gem.Get<GemValueContainer>();
    const int rarity = worth ? worth->_rarityPool : 1;
    const float size = worth ? worth->_size : 1;
    const bool cluster = IsClusterCoin(gem);
    if (!cluster) gemTracker->AddGem(PictureOf(gem), rarity);
    const CoinShares pay = Shares(value, size, rarity, cluster, GetCaveMultiplier());
    // Owed in full before the first coin leaves, so a save made in mid-flight already counts it.
    GameManager::OweCoins(pay.share * pay.coins + pay.rest);
    const pf::Vec3 at = gem.position();
    // A checked reference, as the pickup may be destroyed during the waits below.
    pf::Ref<pf::Object> pickup = &gem;
    for (int i = 0; i < pay.coins; ++i) {
        LaunchCoin(at, !cluster, pay.share, false);
        // The flying coin takes the place of the cluster coin, which has no pop animation to
        // remove it.
        if (cluster && pickup) world().Destroy(pickup.get());
        co_await pf::Seconds(delayBetweenCoins);
    }
    // What the equal shares left over lands without a coin of its own, after the last launch.
    Pay(pay.rest);
}

void GemDetecting::Pay(std::int64_t amount) { GameManager::LandCoins(amount); }

void GemDetecting::LaunchCoin(pf::Vec3 at, bool scatter, std::int64_t share, bool treasure) {
    pf::Vec3 from{at.x, at.y, clusterCoinZ};
    if (scatter) {
        const float angle = random().Range(0.0f, 2 * pf::Pi);
        // The square root spreads the coins evenly over the disc; a plain random radius would
        // crowd them at the centre. A draw of 0.25 lands at half the radius.
        const float r = std::sqrt(random().Value()) * spawnRadius;
        // In front of the pickup, at a depth of its own.
        from = at + pf::Vec3(std::cos(angle) * r, std::sin(angle) * r,
                             -random().Range(nearestDepth, farthestDepth));
    }
    const pf::Vec3 origin = coinsParent->position();
    pf::Object* coin = world().Instantiate(coinPrefab, {0, 0, 0}, 0, coinsParent.get());
    auto pay = [treasure, share, this] {
        Pay(share);
        if (treasure) TreasureCoinLanded();
    };
    // With no coin to fly, the share lands at once; otherwise it would stay owed.
    if (!coin) return pay();
    coin->localPosition = {from.x - origin.x, from.y - origin.y, from.z};
    coin->localRotation = coinTurn;
    coin->localScale = pf::Vec3(0);
    // Without a camera the target stays the starting point: the coin hops in place and still pays.
    pf::Vec3 to = coin->localPosition;
    auto* cam = pf::Camera::Of(stage());
    if (cam) {
        const pf::Vec3 target = cam->ScreenToWorld(pf::ScreenCenter(*coinTarget));
        to = {target.x - origin.x, target.y - origin.y, from.z}; // at the coin's own depth
    }
    pf::Sequence::Create(*coin)
        .Append(pf::Tween::Scale(*coin, bounceScale, bounceDuration).Ease(pf::Ease::OutBack))
        .AppendInterval(flyDelay)
        .Append(pf::Tween::JumpLocal(*coin, to, jumpHeight, 1, random().Range(minFlyDuration, maxFlyDuration))
                    .Ease(pf::Ease::InOutQuad))
        .Append(pf::Tween::Scale(*coin, pf::Vec3(0), shrinkSeconds).Ease(pf::Ease::InQuad))
        .AppendCallback([&world = world(), ref = pf::Ref<pf::Object>(coin), pay] {
            if (ref) world.Destroy(ref.get());
            pay();
        });
}

void GemDetecting::HandleTreasurePickup(pf::Object& treasure) {
    // However many of the pickaxe's colliders touch it, a chest is taken once; and it keeps its pop
    // although the next chest is placed at once.
    if (!treasure.CompareTag("Treasure")) return;
    treasure.SetTag("Untagged");
    for (auto* collider : treasure.GetAll<pf::Collider>())
        collider->SetEnabled(false);
    // Position and picture are kept because the chest itself is destroyed after its pop.
    lastChestPosition = treasure.position();
    const pf::Object* sprite = treasure.Find("Sprite");
    const auto* picture = sprite ? sprite->Get<pf::SpriteRenderer>() : nullptr;
    lastChestPicture = picture ? picture->sprite : std::string();
    // The chest is the player's once it is taken, though its coins fly only when it is opened.
    takenChestShares_.push_back(TreasureShare());
    GameManager::OweCoins(takenChestShares_.back() * treasureCoinCount);
    pf::Sequence::Create(treasure)
        .Append(pf::Tween::Scale(treasure, treasurePopScale, treasurePopDuration).Ease(pf::Ease::OutBack))
        .Append(pf::Tween::Scale(treasure, pf::Vec3(0), treasurePopDuration).Ease(pf::Ease::InBack))
        .AppendCallback([&world = world(), ref = pf::Ref<pf::Object>(&treasure)] {
            if (ref) world.Destroy(ref.get());
        });
    treasurePanelRoot->SetActive(false);
    treasurePanelRoot->SetActive(true);
    // Released before the reset, so the chest that is still popping is no longer the hunt's when
    // the next one is set up.
    treasureSpawning->ReleaseTreasure(treasure);
    treasureSpawning->ResetTreasureHunt();
}

// The pay of one coin, not of the chest: a coin value of 10 at multiplier 2 gives 20.
std::int64_t GemDetecting::TreasureShare() const {
    return Round(static_cast<double>(treasureCoinValue) * static_cast<double>(GetCaveMultiplier()));
}

void GemDetecting::OpenTreasure(pf::Vec3 chestPosition) { StartRoutine(DelayAndOpenTreasure(chestPosition)); }

pf::Routine GemDetecting::DelayAndOpenTreasure(pf::Vec3 chestPos) {
    // A chest taken earlier is owed already, at the pay of the cave it was found in; an open with none
    // taken earns its coins now.
    std::int64_t share = TreasureShare();
    if (takenChestShares_.empty()) {
        GameManager::OweCoins(share * treasureCoinCount);
    } else {
        // Chests are opened in the order they were taken. Nothing is owed here, since the pickup
        // did that already.
        share = takenChestShares_.front();
        takenChestShares_.erase(takenChestShares_.begin());
    }
    co_await pf::Seconds(openingWait);
    StartRoutine(SpawnTreasureCoins({chestPos.x, chestPos.y, 0}, share));
}

pf::Routine GemDetecting::SpawnTreasureCoins(pf::Vec3 chestPos, std::int64_t share) {
    // Set to the full number before the first launch, because a coin that cannot be created lands
    // inside `LaunchCoin` and counts down immediately.
    _treasureCoinsInFlight = treasureCoinCount;
    for (int i = 0; i < treasureCoinCount; ++i) {
        LaunchCoin(chestPos, true, share, true);
        co_await pf::Seconds(delayBetweenCoins);
    }
}

// Flight times are random, so the panel closes on the count of landed coins and not on the last
// one launched.
void GemDetecting::TreasureCoinLanded() {
    if (--_treasureCoinsInFlight == 0) treasurePanelRoot->SetActive(false);
}

} // namespace delvari::classic
