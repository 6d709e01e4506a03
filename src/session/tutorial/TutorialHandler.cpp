/*
 * Drives the tutorial as a state machine over one class-level step number. Each frame Update first
 * leaves a gem step whose count is met, then applies the current step's effects, then tests the
 * goals that depend on where the pickaxe is. AdvanceFrom and SkipToStepThree move the step from
 * outside that loop. Advances go through NextTutorialStep, which swaps the panels. Effects are
 * written anew each frame, so a value set elsewhere may not outlive the next Update.
 */
#include "session/tutorial/TutorialHandler.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/dive/SessionHandler.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemDetector.h"
#include "session/pickups/GemSpawner.h"
#include "session/potions/PotionSpawner.h"
#include "session/services/AnalyticsHandler.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace delvari {

int TutorialHandler::freshGameStep = 0;
int TutorialHandler::tut_currentStep = TutorialHandler::freshGameStep;
bool TutorialHandler::tut_blockMoving = false;
int TutorialHandler::tutGemsCollected = 0;

namespace {

// The count runs on from step 10 into step 12 without being set back: one gem at step 10 leaves
// three of the four needed.
constexpr int firstGemCountLimit = 2, moreGemsCountLimit = 6, moreGemsNeeded = 4;

const bool classState = pf::ClassState::Register([] {
    TutorialHandler::tut_currentStep = TutorialHandler::freshGameStep;
    TutorialHandler::tut_blockMoving = false;
    TutorialHandler::tutGemsCollected = 0;
});

} // namespace

void TutorialHandler::CountGem() {
    if (tut_currentStep == firstGem && tutGemsCollected < firstGemCountLimit) ++tutGemsCollected;
    if (tut_currentStep == moreGems && tutGemsCollected < moreGemsCountLimit) ++tutGemsCollected;
}

// Overwrites the step, so a saved one has to be set after Start has run. The panels are left as
// they are.
void TutorialHandler::Start() {
    (void)classState;
    tut_currentStep = freshGameStep;
}

void TutorialHandler::NextTutorialStep() {
    ++tut_currentStep;
    stepEnteredThisFrame_ = true;
    if (AnalyticsHandler::ServiceInitialized(world())) {
        log().Info("Recording tutorial event information...");
        analytics->RecordTutorial();
    }
    const int step = tut_currentStep;
    const int panels = static_cast<int>(allTutorialPanels.size());
    // Entering step 4 hides panel 3 and shows panel 4; with 14 panels, entering step 14 hides the
    // last and shows none.
    if (step >= 1 && step - 1 < panels)
        pf::SetShown(allTutorialPanels[static_cast<std::size_t>(step - 1)], false);
    if (step >= 0 && step < panels) pf::SetShown(allTutorialPanels[static_cast<std::size_t>(step)], true);
    // The menu bar comes back from step 5 on through the mover; each new step takes it away again.
    if (step <= tutorialCutoffPoint && step != openUpgrades && pickMover) {
        pf::SetShown(pickMover->UIPanel, false);
        pf::SetShown(pickMover->dynamicHealthBar_fillArea, false);
        pf::SetShown(pickMover->dynamicHealthBar_heart, false);
    }
    if (step == moreGems)
        for (auto* o : {&shadowCheckShop, &shadowCheckShop_2, &tut_checkShop_panel})
            pf::SetShown(*o, true);
}

void TutorialHandler::SkipToStepThree() {
    tut_currentStep = secondPassing;
    NextTutorialStep();
}

void TutorialHandler::AdvanceFrom(int step) {
    if (tut_currentStep == step) NextTutorialStep();
}

void TutorialHandler::Update() {
    // An advance made here is acted on in this same frame, while one made in ReachTargets waits
    // for the next frame's ActOnStep.
    if (DueToAdvance()) NextTutorialStep();
    ActOnStep();
    ReachTargets();
}

bool TutorialHandler::DueToAdvance() const {
    if (tut_currentStep == firstGem) return tutGemsCollected >= 1;
    if (tut_currentStep != moreGems || tutGemsCollected < moreGemsNeeded) return false;
    // The fourth gem alone is not enough: its coins must have landed and the level-up panel must
    // be closed. Without a gemDetector only the tagged coins are tested.
    const bool coinsLanded = (!gemDetector || gemDetector->finishedAnimatingTweenedPocketCoins) &&
                             !world().FindWithTag("tweenedCoin");
    const bool levelUpShown = menuScreen && pf::ShownSelf(menuScreen->panel_LevelUp);
    return coinsLanded && !levelUpShown;
}

void TutorialHandler::ActOnStep() {
    switch (tut_currentStep) {
    case welcome:
        tut_blockMoving = true;
        break;
    case firstPassing:
    case secondPassing:
        // LateUpdate clears the flag, so a step entered earlier in this frame is left no sooner
        // than the next one.
        if (!stepEnteredThisFrame_) NextTutorialStep();
        break;
    case moveToTarget:
        tut_blockMoving = false;
        for (auto& o : uiObjectsToHideDuringTutorial)
            pf::SetShown(o, false);
        pf::SetShown(tutStep3_target, true);
        break;
    case digToTarget:
        tut_blockMoving = false;
        pf::SetShown(tutStep3_target, false);
        pf::SetShown(tutStep4_target, true);
        break;
    case openUpgrades:
        break;
    case luck:
        ShowUpgradeShades(true, false, true, true, false);
        tut_blockMoving = true;
        HideTargets();
        break;
    case health:
        ShowUpgradeShades(false, true, false, true, false);
        break;
    case closeUpgrades:
        ShowUpgradeShades(false, true, true, false, true);
        break;
    case afterUpgrades:
        ShowUpgradeShades(false, false, false, false, false);
        break;
    case firstGem:
        // Asked on each frame of step 10, so super mode is started again whenever its flag drops.
        StartSuperMode();
        tut_blockMoving = false;
        break;
    case backHome:
        break;
    case moreGems:
        // This line can only set the flag. TappedOpenShop clears it and hides the panel, or the
        // next frame would set it again.
        if (pf::ShownSelf(tut_checkShop_panel)) tut_blockMoving = true;
        ShowGemsLeft();
        break;
    case lastWords:
        tut_blockMoving = true;
        break;
    case finishedStep:
        tut_blockMoving = NewCavePromptShown();
        break;
    default:
        HideTargets();
    }
}

void TutorialHandler::ReachTargets() {
    switch (tut_currentStep) {
    case moveToTarget:
        if (!Reached(tutStep3_target)) break;
        NextTutorialStep();
        // The step is already 4 here, so the next ActOnStep does not hide these again.
        for (auto& o : uiObjectsToHideDuringTutorial)
            pf::SetShown(o, true);
        SpawnTutorialClusterCoins();
        break;
    case digToTarget:
        if (Reached(tutStep4_target)) NextTutorialStep();
        break;
    case backHome:
        if (sessionHandler->PickaxeIsInHomeBase()) NextTutorialStep();
        break;
    default:
        break;
    }
}

// A hidden target cannot be reached. Depth is ignored: at the default reach of 0.45, offsets of
// 0.3 and 0.3 give 0.42 and count, while 0.4 and 0.3 give 0.5 and do not.
bool TutorialHandler::Reached(const pf::Ref<pf::Object>& target) const {
    if (!pf::ShownSelf(target) || !pickaxe) return false;
    const pf::Vec3 a = pickaxe->position(), b = target->position();
    return glm::length(pf::Vec2(a.x - b.x, a.y - b.y)) <= targetReach;
}

void TutorialHandler::ShowUpgradeShades(bool luck, bool buttons, bool health, bool top, bool close) {
    pf::SetShown(upgradesPanel_shadowBackground_focusLuck, luck);
    pf::SetShown(upgradesPanel_shadowBackground_coverUpgradeButtons, buttons);
    pf::SetShown(upgradesPanel_shadowBackground_coverHealth, health);
    pf::SetShown(upgradesPanel_shadowBackground_coverTopUI, top);
    pf::SetShown(upgradesPanel_shadowBackground_focusCloseButton, close);
}

void TutorialHandler::HideTargets() {
    pf::SetShown(tutStep3_target, false);
    pf::SetShown(tutStep4_target, false);
}

void TutorialHandler::ShowGemsLeft() {
    // An empty list has to leave here: last would be -1, and std::clamp is undefined when its low
    // bound exceeds its high one.
    if (!gemsLeftText || gemsLeftWords.empty()) return;
    const int last = static_cast<int>(gemsLeftWords.size()) - 1;
    // With 1 gem collected this is 3; with 6 it is -2, clamped to 0. A shorter list repeats its
    // last entry for the higher counts.
    const int left = std::clamp(moreGemsNeeded - tutGemsCollected, 0, last);
    gemsLeftText->SetText(gemsLeftWords[static_cast<std::size_t>(left)]);
}

void TutorialHandler::StartSuperMode() {
    if (potionSpawner && !potionSpawner->superMode) potionSpawner->StartSuperMode();
}

void TutorialHandler::SpawnTutorialClusterCoins() { gemSpawner->SpawnClusterCoins(0, true); }

} // namespace delvari
