/*
 * Splits each update between a stay at the home base and an absence from it. A stay with pocket
 * coins runs a timer that fills the ring and, once full, starts the banking flight; an absence
 * resets that timer and, when long enough, marks a dive as under way. The flight's flags and its
 * count of coins in the air feed back into the timer, the ring and the camera hold, so they decide
 * when the next stay may count.
 */
#include "session/dive/SessionHandler.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/CheckForObjectsInRadius.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/hud/NotificationManager.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemDetector.h"
#include "session/services/AdManager.h"
#include "session/stats/StatisticsHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <algorithm>

namespace delvari {
namespace {

constexpr pf::Color ringFilling = pf::Color::Hex(0xff950c);
constexpr pf::Color ringFull = pf::Color::Hex(0x23ff0c);

} // namespace

bool SessionHandler::autosaving = false;
// The flag is static and belongs to no single handler, so its reset is registered with the class
// state instead.
static const bool autosavingReset = pf::ClassState::Register([] { SessionHandler::autosaving = false; });

bool SessionHandler::PickaxeIsInHomeBase() const {
    return hbHandler->hb_colliderRadius->Get<CheckForObjectsInRadius>()->IsPickaxeInRadius();
}

bool SessionHandler::PanelOpen(const pf::Ref<pf::Object>& panel) const {
    return panel && panel->activeInHierarchy();
}

bool SessionHandler::MenuActive() const { return menuScreen->MenuActive(); }

bool SessionHandler::BlockingPanelOpen() const {
    return PanelOpen(menuScreen->panel_dailyStreaks) || PanelOpen(menuScreen->panel_treasureStarted);
}

int SessionHandler::PocketCoins() const { return coinHandler->pocketCoins(); }

bool SessionHandler::SaveInProgress() const { return fileAccess->SaveInProgress(); }

bool SessionHandler::FlightsSettled() const { return gemDetector->finishedAnimatingTweenedPocketCoins; }

void SessionHandler::Update() {
    const float dt = time().deltaTime;
    if (!MenuActive()) timePassedSinceLastAutosave += dt;
    StopArrivalSoundOnceLanded();
    const bool levelUpOpen = PanelOpen(menuScreen->panel_LevelUp);
    if (PickaxeIsInHomeBase()) {
        // If one of these conditions fails at the base, neither branch runs, and the timers and
        // the ring stay as they are.
        if (!MenuActive() && !levelUpOpen && FlightsSettled() &&
            TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep)
            AtHomeBase(dt);
    } else if (!MenuActive()) {
        Away(dt);
    }
}

void SessionHandler::StopArrivalSoundOnceLanded() {
    // The search for tagged coins is made only while the sound plays.
    if (coinArrivalSound->isPlaying() && world().FindAllWithTag("tweenedCoin").empty())
        coinArrivalSound->Stop();
}

void SessionHandler::AtHomeBase(float dt) {
    timeOutsideHomeBase = 0;
    // The timer goes first, so that the ring and the check for the end of the dive use this
    // update's value.
    RunBankingTimer(dt);
    ShowOrHideRing();
    FillRing();
    // A dive that ends while a save runs waits for the save, however long the player stays.
    const bool due = timeInsideHomeBase >= timeReqToStayWithinHomeBase;
    if ((initiatedSession || PocketCoins() > 0) && due && !SaveInProgress()) SuccessfullyEndGameSession();
    // Comes after a flight may have started, since the camera must stay held while coins launch.
    if (!spawningTweenedSecuredCoins) ReleaseCamera();
}

void SessionHandler::RunBankingTimer(float dt) {
    // While the coins launch the full ring stays; coins that reach the pocket meanwhile wait for a stay
    // of their own, once the flight has landed.
    if (spawningTweenedSecuredCoins && !BlockingPanelOpen()) return;
    // The timer needs coins in the pocket, none in flight and no blocking panel; if any condition
    // fails, the stay starts again from zero.
    if (PocketCoins() > 0 && GemDetector::scaleIncrement == 0 && coinsInFlight == 0 && !BlockingPanelOpen()) {
        // The cap holds a full timer at exactly the required time: 4.99 plus 0.02 gives 5, not
        // 5.01. It thus stays due while a save is waited for, and the ring's fill ends at exactly
        // 1.
        timeInsideHomeBase = std::min(timeInsideHomeBase + dt, timeReqToStayWithinHomeBase);
        return;
    }
    timeInsideHomeBase = 0;
    SetRingShown(false);
}

void SessionHandler::ShowOrHideRing() {
    const bool panels = MenuActive() || PanelOpen(menuScreen->panel_LevelUp) || BlockingPanelOpen();
    const bool lowOxygen = PanelOpen(oxygenHandler->noti_OxygenLow);
    // The pocket is empty as soon as the last coin launches, so an empty pocket alone would hide
    // the ring before the flight is over.
    const bool flightDone =
        !collectingCoinsFromPocketToCoins && !spawningTweenedSecuredCoins && alreadyAddedCoins;
    // Between the two cases the ring stays as it is. Low oxygen keeps it from appearing but does
    // not hide one already shown.
    if (!radialTransferNotifier->activeSelf() && PocketCoins() > 0 &&
        timeInsideHomeBase > timeReqToShowRadialNotification && !panels && !lowOxygen)
        SetRingShown(true);
    else if ((PocketCoins() <= 0 && flightDone) || panels)
        SetRingShown(false);
}

void SessionHandler::FillRing() {
    if (timeInsideHomeBase <= timeReqToShowRadialNotification) return;
    // The first second is left out of the ring: with the default times, 3 seconds give (3 - 1) /
    // (5 - 1) = 0.5, and 5 seconds give 1.
    const float fill = (timeInsideHomeBase - timeReqToShowRadialNotification) /
                       (timeReqToStayWithinHomeBase - timeReqToShowRadialNotification);
    radialImage->SetFillAmount(fill);
    if (!radialTransferNotifier->activeSelf()) return;
    const pf::Color colour = radialImage->fillAmount() == 1 ? ringFull : ringFilling;
    for (auto* image : {radialImage.get(), radialTitleImage.get()})
        image->color = colour;
}

void SessionHandler::Away(float dt) {
    if (!spawningTweenedSecuredCoins) ReleaseCamera();
    // A stay cut short counts for nothing; the next one starts from zero.
    timeInsideHomeBase = 0;
    timeOutsideHomeBase += dt;
    // Stays set after the pickaxe returns, until SuccessfullyEndGameSession clears it. The
    // comparison is strict, so exactly 10 seconds is not yet a dive.
    if (timeOutsideHomeBase > timeReqToInitiateSession) initiatedSession = true;
    SetRingShown(false);
}

void SessionHandler::SetRingShown(bool shown) {
    // Away asks for this at every update, so the object is touched only when its state differs.
    if (radialTransferNotifier->activeSelf() != shown) radialTransferNotifier->SetActive(shown);
}

void SessionHandler::ReleaseCamera() { camMover->forbidMovingCamera_homeBaseSessionCoinCollection = false; }

void SessionHandler::SuccessfullyEndGameSession() {
    // A player who has mined a while and reached level 5 gets the video service started.
    constexpr float adMiningSeconds = 240;
    constexpr int adLevelAbove = 4;
    if (!adManager->initiatedAdInitialization && stats->stats_totalTimeMining >= adMiningSeconds &&
        levelHandler->playerLevel() > adLevelAbove)
        adManager->StartInitializingAds();
    // Cleared before the flight check, so the dive counts as ended even when a running flight
    // makes the call return early.
    initiatedSession = false;
    // The timer stays full while coins launch, so AtHomeBase can call this again in the meantime;
    // the flags keep a second flight from starting.
    if (spawningTweenedSecuredCoins || collectingCoinsFromPocketToCoins) return;
    // Both positions are taken now and passed by value, so coins launched later still use these
    // points even if the objects move.
    StartRoutine(SpawnAndAnimateCoinsFromPocketToCoins(flightStart->position(), flightEnd->position()));
}

} // namespace delvari
