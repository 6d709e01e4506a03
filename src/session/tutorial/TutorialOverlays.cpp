// The overlays around the steps: the shop prompt of step 12, the upgrades walk-through, and the step a load
// brings back.
#include "session/potions/PotionSpawner.h"
#include "session/tutorial/TutorialHandler.h"
#include "session/tutorial/TutorialObjects.h"

namespace delvari {

using tutorial::Show;
using tutorial::Shown;

void TutorialHandler::TappedOpenShop() {
    if (!Shown(tut_checkShop_panel)) return;
    for (auto* o : {&shadowCheckShop, &shadowCheckShop_2, &tut_checkShop_panel})
        Show(*o, false);
    tut_blockMoving = false;
    potionSpawner->StartSuperMode();
    potionSpawner->superModeTimer += shopSuperModeBonus;
}

void TutorialHandler::ShowRestoredStep() {
    HideTargets();
    for (auto& panel : allTutorialPanels)
        Show(panel, false);
    --tut_currentStep;
    NextTutorialStep();
    // The welcome held the pickaxe while the load ran; a finished tutorial holds it no longer.
    if (Finished()) tut_blockMoving = false;
}

void TutorialHandler::StartUpgradesTut() {
    for (auto* o : {&upgrades_tutText, &shadowEnterUpgrades, &shadowEnterUpgrades_2})
        Show(*o, true);
}

void TutorialHandler::EnteredUpgradesMenu() {
    if (!Shown(upgrades_tutText)) return;
    Show(tapIndicatorInUpgrades, true);
    for (auto* o : {&upgrades_tutText, &shadowEnterUpgrades, &shadowEnterUpgrades_2})
        Show(*o, false);
    Show(upgradesPanel_shadowBackground_focusLuck, true);
    Show(upgradesPanel_shadowBackground_coverHealth, true);
    Show(upgradesPanel_shadowBackground_coverTopUI, true);
    HideTargets();
}

void TutorialHandler::UpgradedLuck() {
    if (!Shown(tapIndicatorInUpgrades)) return;
    Show(tapIndicatorInUpgrades, false);
    Show(tapIndicatorInHealth, true);
    Show(upgradesPanel_shadowBackground_focusLuck, false);
    Show(upgradesPanel_shadowBackground_coverHealth, false);
    Show(upgradesPanel_shadowBackground_coverTopUI, true);
    Show(upgradesPanel_shadowBackground_coverUpgradeButtons, true);
    TappedRepair();
}

void TutorialHandler::TappedRepair() {
    if (!Shown(tapIndicatorInHealth)) return;
    Show(tapIndicatorInHealth, false);
    Show(tapIndicatorCloseUpgrades, true);
    Show(upgradesPanel_shadowBackground_coverTopUI, false);
    Show(upgradesPanel_shadowBackground_coverUpgradeButtons, true);
    Show(upgradesPanel_shadowBackground_coverHealth, true);
    Show(upgradesPanel_shadowBackground_focusCloseButton, true);
}

void TutorialHandler::TappedCloseUpgrades() {
    if (!Shown(tapIndicatorCloseUpgrades)) return;
    for (auto* o :
         {&tapIndicatorCloseUpgrades, &upgradesPanel_shadowBackground_coverUpgradeButtons,
          &upgradesPanel_shadowBackground_coverHealth, &upgradesPanel_shadowBackground_focusCloseButton})
        Show(*o, false);
}

} // namespace delvari
