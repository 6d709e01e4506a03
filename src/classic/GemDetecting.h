#pragma once
#include "platform/core/Component.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class AudioSource;
class Collider;
class Label;
} // namespace pf

namespace delvari {

class GemValueContainer;

} // namespace delvari

namespace delvari::classic {

class GemCollectionTracker;
class GemSpawning;
class TreasureSpawning;

/// Turns what the classic pickaxe touches into classic coins: a gem pops, shows its summary and sends a
/// shower of coins that pay its worth as they land on the counter; a cluster coin flies as one; a chest
/// opens the treasure panel, whose open action sends a shower of its own.
class GemDetecting : public pf::Component {
public:
    PF_NEEDS(gemTracker, gemSpawning, coinSound, coinTarget, coinsParent, gemSummaryRoot, gemSummaryName,
             gemSummaryRarity, gemSummarySize, gemSummaryValue, treasureSpawning, treasurePanelRoot)
    pf::Ref<GemCollectionTracker> gemTracker;
    pf::Ref<GemSpawning> gemSpawning;
    std::string coinPrefab;         ///< The flying coin.
    pf::Ref<pf::Object> coinTarget; ///< The interface element the coins fly to.
    /// What the coins fly under: the camera, so that they land on the counter while the view moves.
    pf::Ref<pf::Object> coinsParent;
    float delayBetweenCoins = 0.05f;
    float bounceDuration = 0.4f;
    pf::Vec3 bounceScale{0.4f};
    float minFlyDuration = 1.6f, maxFlyDuration = 2.4f;
    float flyDelay = 0.5f;
    float spawnRadius = 0.8f;
    pf::Vec3 gemPopScale{1.9f};
    float gemPopDuration = 0.5f;
    pf::Ref<pf::Object> gemSummaryRoot;
    pf::Ref<pf::Label> gemSummaryName, gemSummaryRarity, gemSummarySize, gemSummaryValue;
    pf::Ref<TreasureSpawning> treasureSpawning;
    pf::Ref<pf::Object> treasurePanelRoot;
    float treasurePopDuration = 0.45f;
    pf::Vec3 treasurePopScale{1.6f};
    std::string coinCollectClip = "coin";
    pf::Ref<pf::AudioSource> coinSound; ///< Plays `coinCollectClip` as a cluster coin is taken.
    int treasureCoinCount = 30;
    int treasureCoinValue = 200;
    /// Whether a shower gem is one of the bad ones, which hurt; wired where the shower is built.
    std::function<bool(const pf::Object&)> IsBadShowerGem;

    /// The cave's multiplier of gem values and treasure pay: 1 for caves 1 to 4 up to 4 for 13 and 14.
    std::int64_t GetCaveMultiplier() const;
    /// "Small" up to 0.8, "Medium", "Large", "Extra Large" up to 2.2, and "??" above.
    static std::string_view SizeLabel(float size);
    static std::string_view RarityLabel(int rarityPool);
    /// How many coins a gem sends: more for bigger and rarer gems.
    static int CoinCount(float size, int rarity);
    /// A pickup's pay in flying coins: how many, what each brings as it lands, and the rest paid at once
    /// after the last leaves. A cluster coin flies alone and is worth more in deeper caves.
    struct CoinShares {
        int coins = 0;
        std::int64_t share = 0, rest = 0;
    };
    static CoinShares Shares(double value, float size, int rarity, bool cluster, std::int64_t caveMultiplier);

    void OpenTreasure(pf::Vec3 chestPosition);
    void ShowGemSummary(const pf::Object& gem);
    void PlayGemPopAnimation(pf::Object& gem);
    void HandleTreasurePickup(pf::Object& treasure);
    pf::Routine SpawnAndFlyCoins(pf::Object& gem, float value);
    pf::Routine SpawnTreasureCoins(pf::Vec3 chestPos, std::int64_t share);
    pf::Routine DelayAndOpenTreasure(pf::Vec3 chestPos);

    void OnTriggerEnter(pf::Collider& other) override;

    /// What each coin of a chest's shower pays in the current cave.
    std::int64_t TreasureShare() const;

    /// Where the last chest was picked up, for the treasure panel's open action, and its picture.
    pf::Vec3 lastChestPosition{0};
    std::string lastChestPicture;

private:
    int _treasureCoinsInFlight = 0;
    /// The coin share of each chest taken and not yet opened, oldest first; their coins are owed already.
    std::vector<std::int64_t> takenChestShares_;
    /// Pays what a flight brings, out of the coins in flight.
    void Pay(std::int64_t amount);
    /// Creates one coin near `at` and flies it to the counter, where it pays `share`.
    void LaunchCoin(pf::Vec3 at, bool scatter, std::int64_t share, bool treasure);
    void TreasureCoinLanded();
};

} // namespace delvari::classic
