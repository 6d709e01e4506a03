#pragma once
#include "platform/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace pf {
class AudioSource;
class Image;
class Label;
} // namespace pf

namespace delvari {

class AdManager;
class AnalyticsHandler;
class CameraMover;
class GemDetector;
class CoinHandler;
class HomeBaseHandler;
class LevelHandler;
class MenuScreenActivationDetector;
class NotificationManager;
class OxygenHandler;
class SaveFileHandler;
class SettingsHandler;
class StatisticsHandler;
class UITextUpdater;

/// Runs the dive around the home base: a dive starts once the pickaxe has been away a while and ends when
/// it comes back with pocket coins and stays; then the pocket flies to the bank. Out of oxygen it offers
/// a free revive, once a launch, and otherwise fails the dive: the pocket is lost and the pickaxe goes home.
class SessionHandler : public pf::Component {
public:
    PF_NEEDS(menuScreen, fileAccess, gemDetector, coinHandler, camMover, textUpdater, hbHandler,
             notifications, oxygenHandler, pickaxe, settings, analytics, adManager, stats, levelHandler,
             oxygenSlider, panel_SessionFailed, coinsLostText, radialTransferNotifier, radialImage,
             radialTitleImage, SavingText, returnButton, autosavingScreenPanel, autosavingScreenPanel_async,
             flightStart, flightEnd, panel_revive, losePocketCoinsText, reviveOfferText, coinArrivalSound)
    pf::Ref<pf::AudioSource> coinArrivalSound; ///< Sounds as banked coins land, until the last has.
    /// An autosave is waiting to start, gathering or writing; raised here, lowered by the save hub. Ask the
    /// hub's `SaveInProgress`, which holds it together with the hub's own flag.
    static bool autosaving;

    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<GemDetector> gemDetector; ///< Its pocket-coin flights hold the banking timer.
    pf::Ref<CoinHandler> coinHandler;
    pf::Ref<CameraMover> camMover;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<HomeBaseHandler> hbHandler;
    pf::Ref<NotificationManager> notifications;
    pf::Ref<OxygenHandler> oxygenHandler;
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<SettingsHandler> settings;   ///< Its autosave switch.
    pf::Ref<AnalyticsHandler> analytics; ///< Told of the session every second autosave.
    pf::Ref<AdManager> adManager;        ///< Started by a long enough dive; the revive asks it for a video.
    pf::Ref<StatisticsHandler> stats;    ///< Its mining time, for the video service's start.
    pf::Ref<LevelHandler> levelHandler;  ///< Its player level, for the same.
    bool skipAnalytics = true;           ///< The first autosave skips them.
    bool manualSaving = false;           ///< The settings' save button is saving.

    bool initiatedSession = false; ///< A dive is under way.
    float timeOutsideHomeBase = 0; ///< Seconds away in this absence.
    float timeInsideHomeBase = 0;  ///< The banking timer.
    float timeReqToInitiateSession = 10;
    float timeReqToStayWithinHomeBase = 5;
    float timeReqToShowRadialNotification = 1;

    pf::Ref<pf::Object> oxygenSlider; ///< Hidden while a failed dive is shown.
    pf::Ref<pf::Object> panel_SessionFailed;
    pf::Ref<pf::Label> coinsLostText;
    pf::Ref<pf::Object> radialTransferNotifier; ///< The banking ring.
    pf::Ref<pf::Image> radialImage, radialTitleImage;
    pf::Ref<pf::Object> SavingText, returnButton;
    float timePassedSinceLastAutosave = 0;           ///< Menu-free play since the last save.
    float autosaveEveryXSeconds = 360;               ///< Play between autosaves that gem pickups start.
    pf::Ref<pf::Object> autosavingScreenPanel;       ///< Shown while a manual save runs.
    pf::Ref<pf::Object> autosavingScreenPanel_async; ///< The small indicator of a running autosave.

    // The banking flight: from the first object's position to the second's.
    pf::Ref<pf::Object> flightStart, flightEnd;
    float delayBetweenCoins = 0.05f;
    float flightZ = 0;
    bool spawningTweenedSecuredCoins = false;      ///< The flight is launching coins.
    bool collectingCoinsFromPocketToCoins = false; ///< A flight has started and is not yet counted.

    pf::Ref<pf::Object> panel_revive;
    pf::Ref<pf::Label> losePocketCoinsText;
    bool reviving = false; ///< The revive has been used; never cleared, so it acts once a launch.
    /// The offer's words: while the revive is still to be had, and once it has been used.
    pf::Ref<pf::Label> reviveOfferText;
    std::array<std::string, 2> reviveOfferWords;

    bool PickaxeIsInHomeBase() const;
    /// Oxygen ran out: the offer to revive, or to go home and lose the pocket.
    void ShowReviveOption();
    void DoRevive();
    void DoNotRevive();
    /// Closes the failed-dive panel (its return button).
    void ReturnFromFailedDive();
    pf::Routine SessionFailed_OutOfOxygen();

    /// One autosave after `delay` seconds, the saving itself spread over frames by the save hub. Does
    /// nothing while a save runs, a menu is open or the last save is less than a few seconds old.
    pf::Routine AutosaveProgress(float delay);
    /// The settings' save: the whole game at once, behind the saving panel. Runs on the caller.
    pf::Routine ManualSaveProgress();
    /// A gem was taken: autosaves once the autosave interval has passed.
    void AutosaveAfterGemPickup();
    /// A checkpoint was reached: autosaves once its sound has played.
    void AutosaveAtCheckpoint();

    void Update() override;

private:
    bool FlightsSettled() const;
    void StopArrivalSoundOnceLanded();
    bool PanelOpen(const pf::Ref<pf::Object>& panel) const;
    bool BlockingPanelOpen() const;
    bool MenuActive() const;
    int PocketCoins() const;
    bool SaveInProgress() const; ///< The save hub's answer.
    bool AutosaveAllowed() const;
    void AtHomeBase(float dt);
    void RunBankingTimer(float dt);
    void ShowOrHideRing();
    void FillRing();
    void Away(float dt);
    void SetRingShown(bool shown);
    void ReleaseCamera();
    void SuccessfullyEndGameSession();
    pf::Routine SpawnAndAnimateCoinsFromPocketToCoins(pf::Vec3 startingPoint, pf::Vec3 endPoint);
    void LaunchCoin(int index, int count, int snapshot, pf::Vec3 startingPoint, pf::Vec3 endPoint);
    pf::Object& CreateFlyingCoin(pf::Vec3 at);
    void CoinArrived(pf::Object& coin, int snapshot);
    pf::Routine StartReviveProcess();

    bool alreadyAddedCoins = false; ///< The current flight has credited the bank.
    bool bankingPending = false;    ///< The dive ended while a save ran: bank once it is over.
    int coinsInFlight = 0;
    int flightSerial = 0; ///< Counts flights, so that one ending clears only its own progress.
};

} // namespace delvari
