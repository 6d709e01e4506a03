/*
 * Decides at each update which menu buttons show and whether they respond to a press. The two
 * answers are separate: visibility follows the tutorial step alone, while a press also needs that
 * no coin flight, banner, panel or save is running. The state is read afresh from the other
 * handlers, so nothing has to be reported when a flight or save ends.
 */
#include "platform/ui/Button.h"
#include "save/SaveFileHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/missions/MissionCompleted_RewardCoins.h"
#include "session/pickups/GemDetector.h"
#include "session/treasure/TreasureHuntHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

namespace {
constexpr int firstUpgradesStep = 5, firstShopStep = 12;

// Both ends of the range count, so steps 5 and 12 pass. A step above 12 that is not yet past the
// cutoff keeps the buttons locked.
bool StepAllowsMenu(int step) {
    return (step >= firstUpgradesStep && step <= firstShopStep) ||
           step > TutorialHandler::tutorialCutoffPoint;
}
} // namespace

// A missing gem detector, session handler, treasure hunt or menu screen counts as not blocking,
// whereas missionReward and fileAccess are used unchecked and must be set.
bool UITextUpdater::MenuBlocked() const {
    const bool pocketFlight = _gemDetector && !_gemDetector->finishedAnimatingTweenedPocketCoins;
    // Banking raises the second flag before it lowers the first, so together they cover the flight
    // without a gap between launching and landing.
    const bool bankingFlight = _sessionHandler && (_sessionHandler->spawningTweenedSecuredCoins ||
                                                   _sessionHandler->collectingCoinsFromPocketToCoins);
    const bool banner = missionReward->currentlyShowingMissionCompletePanel;
    const bool treasureCoins = _treasureHunt && !_treasureHunt->collectedAllTweenedTreasureCoins;
    const bool panelOpen = _menuScreen && (pf::ShownSelf(_menuScreen->panel_dailyStreaks) ||
                                           pf::ShownSelf(_menuScreen->panel_Missions));
    const bool saving = fileAccess->SaveInProgress();
    return pocketFlight || banner || animatingTweenedSecuredCoins || bankingFlight || treasureCoins ||
           panelOpen || saving;
}

void UITextUpdater::SetMenuButtons(bool interactable) {
    for (auto* button : {&shopButton, &cavesButton, &upgradesButton, &museumButton, &missionsButton,
                         &settingsButton, &skinsButton, &tntButton, &classicButton})
        if (*button) (*button)->interactable = interactable;
}

void UITextUpdater::ActivateMenuButtons() { SetMenuButtons(true); }
void UITextUpdater::DeactivateMenuButtons() { SetMenuButtons(false); }

void UITextUpdater::ShowMenuButtonsForStep(int step) {
    // Before step 5 the buttons keep whatever visibility they already have; they are not hidden
    // here.
    if (step < firstUpgradesStep) return;
    const bool finished = step > TutorialHandler::tutorialCutoffPoint;
    pf::SetShown(shopButton, step >= firstShopStep);
    pf::SetShown(upgradesButton, true);
    for (auto* button : {&cavesButton, &museumButton, &missionsButton, &settingsButton})
        pf::SetShown(*button, finished);
}

void UITextUpdater::Update() {
    const int step = TutorialHandler::tut_currentStep;
    if (!MenuBlocked() && StepAllowsMenu(step))
        ActivateMenuButtons();
    else
        DeactivateMenuButtons();
    // Runs even when the menu is blocked, so locked buttons stay in view.
    ShowMenuButtonsForStep(step);
}

} // namespace delvari
