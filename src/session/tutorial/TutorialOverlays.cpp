// The overlays around the steps: the shop prompt of step 12, the upgrades walk-through, and the step a load
// brings back.
#include "session/potions/PotionSpawner.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

void TutorialHandler::TappedOpenShop() {
    // A second tap finds the panel hidden and stops here, so the bonus is added once for each
    // showing.
    if (!pf::ShownSelf(tut_checkShop_panel)) return;
    for (auto* o : {&shadowCheckShop, &shadowCheckShop_2, &tut_checkShop_panel})
        pf::SetShown(*o, false);
    // Lasts only because the panel is hidden by now: at step 12 ActOnStep sets the flag on each
    // frame the panel shows.
    tut_blockMoving = false;
    potionSpawner->StartSuperMode();
    potionSpawner->superModeTimer += shopSuperModeBonus;
}

void TutorialHandler::ShowRestoredStep() {
    HideTargets();
    for (auto& panel : allTutorialPanels)
        pf::SetShown(panel, false);
    // Stepping back and advancing again lands on the same step and runs its entry work: a saved 12
    // goes to 11 and returns to 12, bringing back panel 12 and the shop prompt. A saved 0 passes
    // through -1 and hides no panel on the way.
    --tut_currentStep;
    NextTutorialStep();
    // The welcome held the pickaxe while the load ran; a finished tutorial holds it no longer.
    if (Finished()) tut_blockMoving = false;
}

// The walk-through keeps no step number. Each later handler tests that the object shown by the one
// before it is still shown, so a call out of turn does nothing.
void TutorialHandler::StartUpgradesTut() {
    for (auto* o : {&upgrades_tutText, &shadowEnterUpgrades, &shadowEnterUpgrades_2})
        pf::SetShown(*o, true);
}

void TutorialHandler::EnteredUpgradesMenu() {
    if (!pf::ShownSelf(upgrades_tutText)) return;
    pf::SetShown(tapIndicatorInUpgrades, true);
    for (auto* o : {&upgrades_tutText, &shadowEnterUpgrades, &shadowEnterUpgrades_2})
        pf::SetShown(*o, false);
    pf::SetShown(upgradesPanel_shadowBackground_focusLuck, true);
    pf::SetShown(upgradesPanel_shadowBackground_coverHealth, true);
    pf::SetShown(upgradesPanel_shadowBackground_coverTopUI, true);
    HideTargets();
}

void TutorialHandler::UpgradedLuck() {
    if (!pf::ShownSelf(tapIndicatorInUpgrades)) return;
    pf::SetShown(tapIndicatorInUpgrades, false);
    pf::SetShown(tapIndicatorInHealth, true);
    pf::SetShown(upgradesPanel_shadowBackground_focusLuck, false);
    pf::SetShown(upgradesPanel_shadowBackground_coverHealth, false);
    pf::SetShown(upgradesPanel_shadowBackground_coverTopUI, true);
    pf::SetShown(upgradesPanel_shadowBackground_coverUpgradeButtons, true);
    // tapIndicatorInHealth was shown above, so this passes TappedRepair's guard and the pointer
    // moves on to the close button in the same call.
    TappedRepair();
}

void TutorialHandler::TappedRepair() {
    if (!pf::ShownSelf(tapIndicatorInHealth)) return;
    pf::SetShown(tapIndicatorInHealth, false);
    pf::SetShown(tapIndicatorCloseUpgrades, true);
    pf::SetShown(upgradesPanel_shadowBackground_coverTopUI, false);
    pf::SetShown(upgradesPanel_shadowBackground_coverUpgradeButtons, true);
    pf::SetShown(upgradesPanel_shadowBackground_coverHealth, true);
    pf::SetShown(upgradesPanel_shadowBackground_focusCloseButton, true);
}

void TutorialHandler::TappedCloseUpgrades() {
    if (!pf::ShownSelf(tapIndicatorCloseUpgrades)) return;
    // focusLuck and coverTopUI are not listed, as UpgradedLuck and TappedRepair have hidden them
    // by now.
    for (auto* o :
         {&tapIndicatorCloseUpgrades, &upgradesPanel_shadowBackground_coverUpgradeButtons,
          &upgradesPanel_shadowBackground_coverHealth, &upgradesPanel_shadowBackground_focusCloseButton})
        pf::SetShown(*o, false);
}

} // namespace delvari
