#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace pf {
class Collider;
class Label;
} // namespace pf

namespace delvari {

class AnalyticsHandler;
class CameraMover;
class CaveHandler;
class CoinHandler;
class DailyMissionController;
class DoubleXPComponent;
class LevelHandler;
class MuseumManager;
class PotionSpawner;
class SaveFileHandler;
class SessionHandler;
class SettingsHandler;
class StatisticsHandler;
class TreasureHuntHandler;
class TutorialHandler;

/// Collects what the pickaxe touches: a gem pays its value through one coin that flies into the pocket,
/// gives experience and shows the gem summary.
class GemDetector : public pf::Component {
public:
    PF_NEEDS(fileAccess, caveHandler, camMover, coinComponent, levelHandler, potionComponent,
             treasureHuntHandler, doubleXp, sessionHandler, settings, tutHandler, stats, missions, museum,
             analytics, gem_Summary, gem_summary_title, gem_summary_size, gem_summary_value,
             gem_summary_rarity, coinPouchPosition)
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<CameraMover> camMover;
    pf::Ref<CoinHandler> coinComponent;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<PotionSpawner> potionComponent;
    pf::Ref<TreasureHuntHandler> treasureHuntHandler;
    pf::Ref<DoubleXPComponent> doubleXp;
    pf::Ref<SessionHandler> sessionHandler; ///< Its long-due autosave starts with a gem.
    pf::Ref<SettingsHandler> settings;      ///< Its haptics switch.
    pf::Ref<TutorialHandler> tutHandler;    ///< Its menu screen holds the panel on securing coins.
    pf::Ref<StatisticsHandler> stats;
    pf::Ref<DailyMissionController> missions;
    pf::Ref<MuseumManager> museum;
    pf::Ref<AnalyticsHandler> analytics; ///< Told of every gem taken.

    /// Raised with the pickup's name when a gem is collected.
    static pf::Event<const std::string&> OnGemFound;
    /// Raised as a coin sets off for the pocket, with the worth it brings: a pickup's or a reward's.
    static pf::Event<std::int64_t> OnValueCollected;

    float gem_summary_defaultXPos = 0; ///< The summary's x at start.
    pf::Ref<pf::Object> gem_Summary;
    pf::Ref<pf::Label> gem_summary_title, gem_summary_size, gem_summary_value, gem_summary_rarity;
    bool hasToShowGemSummary = false; ///< A summary waits to be shown.

    std::string coinTemplate;               ///< The flying coin, tagged "tweenedCoin".
    pf::Vec3 dimensionCorrection{0, 0, -3}; ///< Its z is the flight's target z.
    pf::Ref<pf::Object> coinPouchPosition;  ///< The pocket text's place in the world's view.
    bool allowedToAnimateCoins = false;     ///< Raised by the gem-found animation; releases the coins.
    bool finishedAnimatingTweenedPocketCoins = true; ///< No pocket count-up is pending.

    // The coins of the current batch; the pocket count-up clears them when it ends.
    static float scaleIncrement; ///< Share of launched coins that have arrived.
    static float coinsReachedTheirDestination;
    static float totalNumberOfCoinsAcrossAllInstances;

    static constexpr int xpPerRarity = 20;
    /// The gem after which the player is taught to bring coins home: by then the pocket is worth keeping.
    static constexpr int gemsBeforeSecuringLesson = 7;

    /// The last cave's final gem: a party of 15 s, then its summary and its coin.
    pf::Routine StartParty(pf::Collider& other);

    /// Flies one coin from `collectionPoint` to the pouch; its arrival pays `valueToCollect`, which the
    /// pocket is owed from now on. A mission's reward flies at once; a gem's waits for its gem.
    pf::Routine SpawnAndAnimateCoins(pf::Vec3 collectionPoint, float valueToCollect, int rarityPool,
                                     float gemSizeMultiplier, bool isCollectingFromMissionCompleted);
    /// The same flight for coins the pocket is owed already (`CoinHandler::Owe`).
    pf::Routine FlyOwedCoin(pf::Vec3 collectionPoint, int coins, bool waitForGem);

    void Start() override;
    void OnTriggerEnter(pf::Collider& other) override;

private:
    bool partyStarted = false; ///< Once a scene: the final gem pays once.

    bool LoadingScreenShown() const;
    /// True when `other` is the final gem's trigger, whether or not its party starts now.
    bool TouchFinalGem(pf::Collider& other);
    void CollectGem(pf::Object& gem);
    /// A super potion or a treasure chest; false when `pickup` is neither.
    bool CollectSpecial(pf::Object& pickup);
    void CollectPotion(pf::Object& potion);
    void CollectChest(pf::Object& chest);
    void TakeSpecial(pf::Object& pickup);
    void ShowSecuringLesson();
    void ShowSummary(const pf::Object& gem);
    void GiveExperience(int rarityPool);
    void MarkRecordCollected(const pf::Object& gem);
    bool CoinsMayFly() const;
    void CoinArrived(pf::Object& coin, int coins);
};

} // namespace delvari
