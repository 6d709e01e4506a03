#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class AudioSource;
class Image;
class Label;
} // namespace pf

namespace delvari {

class CameraMover;
class CaveHandler;
class CoinHandler;
class GemDetector;
class DailyMissionController;
class GemSpawner;
class HomeBaseHandler;
class MenuScreenActivationDetector;
class PickaxeMover;
class SessionHandler;
class SettingsHandler;
class UITextUpdater;

/// Runs the timed treasure hunts of the current cave: after a wait, a chest is placed a good way ahead;
/// touching it opens the treasure-found panel, whose coins go straight into the bank.
class TreasureHuntHandler : public pf::Component {
public:
    PF_NEEDS(gemSpawner, caveHandler, textUpdater, menuScreen, pickaxeMover, sessionHandler, settings,
             missions, coinComponent, gemDetector, hb_Handler, camMover, pickaxe, shopPanel, huntAvailable,
             huntActive, huntWaiting, timeUntilNextHunt_text, findTreasureAt_text, ingameHuntDepthIndicator,
             ingameHuntDepthIndicator_text, treasureHuntActivatedScreen, treasureHuntScreen_chest,
             panel_treasureFound, closeButton, openedTreasureScreen, currentCoinsText, addedCoinsText,
             treasureNameText, globalCoinsText, usedChestImage, usedChestImage2, usedOpenChestImage,
             whereToSpawnCoins, whereToTravel, uiSounds_audioSource, coinReachedDestination_AudioSource,
             notify_treasure, treasures_UI_Indicator, treasures_UI_ActivatedIndicator)
    /// A chest type's reward and how many coins show it.
    struct Reward {
        int coins;
        int flyingCoins;
    };

    pf::Ref<GemSpawner> gemSpawner;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<PickaxeMover> pickaxeMover;
    pf::Ref<SessionHandler> sessionHandler;
    pf::Ref<CoinHandler> coinComponent;
    pf::Ref<SettingsHandler> settings;        ///< Its haptics switch.
    pf::Ref<DailyMissionController> missions; ///< Counts the chests.
    pf::Ref<GemDetector> gemDetector;
    pf::Ref<HomeBaseHandler> hb_Handler;
    pf::Ref<CameraMover> camMover;
    pf::Ref<pf::Object> pickaxe;

    pf::Ref<pf::Object> shopPanel, huntAvailable, huntActive, huntWaiting;
    pf::Ref<pf::Label> timeUntilNextHunt_text, findTreasureAt_text;
    pf::Ref<pf::Object> ingameHuntDepthIndicator;
    pf::Ref<pf::Label> ingameHuntDepthIndicator_text;
    pf::Ref<pf::Object> treasureHuntActivatedScreen, treasureHuntScreen_chest;
    pf::Ref<pf::Object> panel_treasureFound, closeButton, openedTreasureScreen;
    pf::Ref<pf::Label> currentCoinsText, addedCoinsText, treasureNameText, globalCoinsText;
    pf::Ref<pf::Image> usedChestImage, usedChestImage2, usedOpenChestImage;
    pf::Ref<pf::Object> whereToSpawnCoins, whereToTravel; ///< On the panel: the chest and the bank text.
    std::string panelCoinTemplate; ///< The coin of the shower, a picture tagged "tweenedCoin".
    pf::Ref<pf::AudioSource> uiSounds_audioSource, coinReachedDestination_AudioSource;
    std::string openChest_audioClip = "chest";
    pf::Ref<pf::Object> notify_treasure;

    std::vector<std::string> treasures; ///< Chest templates, one a type.
    std::vector<pf::Ref<pf::Object>> treasures_UI_Indicator, treasures_UI_ActivatedIndicator;
    std::vector<std::string> chestImages, openChestImages;

    bool searchingForTreasures_byCave = false;
    float targetTreasureSpawn_byCave = 0;
    bool countDownTimerForNextHunt_byCave = false;
    float defaultTimeUntilNextHunt = 8;
    float timePassedSinceLastHunt_byCave = 8;
    bool collectedAllTweenedTreasureCoins = true;
    int randomTreasureIndex_byCave = 0;
    pf::Ref<pf::Object> active_treasure; ///< The chest placed for the hunt, if any.

    static constexpr float discardShare = 0.8f; ///< Of the camera's reach behind the base.
    /// How far beyond the last gem a chest is placed: from the nearest plus the cave number to the farthest.
    static constexpr float nearestAhead = 40, farthestAhead = 45;
    static constexpr float startScreenChestScale = 1.476955f;

    static Reward RewardOf(int treasureType);

    void StartTreasureHunt();
    void SpawnTreasure();
    int DecideTreasureType();
    void EndTreasureHunt();
    /// After the saved pickups are back: finds the running hunt's chest again, or ends a hunt whose
    /// chest did not come back.
    void ResumeAfterLoad();
    pf::Routine ActivateTreasureHuntScreen();
    pf::Routine ActivateTreasureFoundPanel(pf::Ref<pf::Object> collectedTreasureInGame,
                                           std::string treasureName);
    bool WaitOver() const { return defaultTimeUntilNextHunt <= timePassedSinceLastHunt_byCave; }

    void Update() override;

private:
    bool TutorialDone() const;
    bool StreakShown() const;
    void MirrorBank();
    void HideHealthBar();
    void ShowShopState();
    void ShowHuntIndicator();
    void RunWaitClock();
    bool MayStart() const;
    void DiscardBehindBase();
    void MarkRecordCollected(const pf::Object& chest);
    void ShowOnly(std::vector<pf::Ref<pf::Object>>& list, int index);
    void ShowChestOnPanel(int type, const std::string& name, const Reward& reward);
    pf::Routine CoinShower(Reward reward);
    void LaunchCoin(const Reward& reward);
    void ShowerCoinArrived(pf::Object& coin, const Reward& reward);
    /// Moves the found chest's reward, owed since the chest was taken, into the bank.
    void PayReward(const Reward& reward);
    bool rewardPaid_ = false;
};

} // namespace delvari
