// Out of oxygen: the revive offer, and the failed dive when it is declined.
#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "save/SaveFileHandler.h"
#include "session/camera/CameraMover.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/DiveEvents.h"
#include "session/dive/HomeBaseHandler.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/NotificationManager.h"
#include "session/services/AdManager.h"

namespace delvari {

pf::Event<int> DiveEvents::OnPocketLost;

namespace {

const bool classState = pf::ClassState::Register([] { DiveEvents::OnPocketLost.Clear(); });

} // namespace

void SessionHandler::ShowReviveOption() {
    losePocketCoinsText->SetText("-" + UITextUpdater::FormatCoinText(PocketCoins()));
    // A used revive is not offered again, and the words say so.
    reviveOfferText->SetText(reviveOfferWords[reviving ? 1 : 0]);
    notifications->KillActiveNotification();
    pf::SetShown(panel_revive, true);
}

void SessionHandler::DoRevive() {
    if (reviving) return;
    reviving = true;
    for (auto& o : adManager->reviveObjectsToHideOnAdShow)
        pf::SetShown(o, false);
    StartRoutine(StartReviveProcess());
}

pf::Routine SessionHandler::StartReviveProcess() {
    co_await pf::NextFrame();
    adManager->ShowRewardedAd();
    // The revive is granted at once: the oxygen is already full again and the pocket is kept.
    pf::SetShown(panel_revive, false);
}

void SessionHandler::DoNotRevive() { StartRoutine(SessionFailed_OutOfOxygen()); }

pf::Routine SessionHandler::SessionFailed_OutOfOxygen() {
    pf::SetShown(panel_revive, false);
    notifications->KillActiveNotification();
    pf::SetShown(returnButton, false);
    pf::SetShown(SavingText, true);
    pf::SetShown(oxygenSlider, false);
    coinsLostText->SetText(UITextUpdater::FormatCoinText(PocketCoins()));
    pf::SetShown(panel_SessionFailed, true);
    // The camera comes along in the same frame: the screen's edges would push a pickaxe left behind them.
    camMover->SendPickaxeHome();
    co_await pf::NextFrame();

    (void)classState;
    const int lost = coinHandler->pocketCoins();
    coinHandler->SetPocketCoins(0);
    DiveEvents::OnPocketLost(lost);
    co_await pf::WaitUntil([this] { return !SaveInProgress(); });
    fileAccess->SaveStuff();
    co_await pf::NextFrame();

    pf::SetShown(returnButton, true);
    pf::SetShown(SavingText, false);
}

void SessionHandler::ReturnFromFailedDive() {
    pf::SetShown(panel_SessionFailed, false);
    pf::SetShown(oxygenSlider, true);
}

} // namespace delvari
