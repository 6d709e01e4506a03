#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Label;
}

namespace delvari {

class AnalyticsHandler;
class CoinHandler;
class GemDetector;
class GroundInstantiator;
class HomeBaseHandler;
class LevelHandler;
class SaveFileHandler;
class GemSpawner;
class MenuScreenActivationDetector;
class PickaxeMover;
class PotionSpawner;
class SessionHandler;

/// Leads a new player through the steps 0 to 13, one panel a step; from step 14 on the tutorial is over.
/// The step is class-level state that the whole game tests. The handler also carries the upgrades
/// walk-through, a short overlay on the upgrades screen for a finished tutorial.

class TutorialHandler : public pf::Component {
public:
    PF_NEEDS(pickMover, potionSpawner, gemDetector, menuScreen, gemSpawner, sessionHandler, pickaxe,
             allTutorialPanels, tutStep3_target, tutStep4_target, uiObjectsToHideDuringTutorial,
             upgrades_tutText, shadowEnterUpgrades, shadowEnterUpgrades_2, tapIndicatorInUpgrades,
             tapIndicatorInHealth, tapIndicatorCloseUpgrades, shadowCheckShop, shadowCheckShop_2,
             tut_checkShop_panel, gemsLeftText, tut_newCaveUnlocked_panel, shadowNewCave, shadowNewCave_2,
             newCave_tutGameObjects, levelHandler, fileAccess, coins, homeBase, ground, analytics)
    /// The tutorial's steps, by what the player does in them.
    enum TutorialStep {
        welcome = 0,
        firstPassing = 1,
        secondPassing = 2,
        moveToTarget = 3,
        digToTarget = 4,
        openUpgrades = 5,
        luck = 6,
        health = 7,
        closeUpgrades = 8,
        afterUpgrades = 9,
        firstGem = 10,
        backHome = 11,
        moreGems = 12,
        lastWords = 13,
    };

    static constexpr int tutorialCutoffPoint = lastWords; ///< The last step; the tutorial is over after it.
    static constexpr int finishedStep = tutorialCutoffPoint + 1;
    static int tut_currentStep;
    static bool tut_blockMoving; ///< While set, the pickaxe does not move.
    static int tutGemsCollected; ///< Gems collected at steps 10 and 12.
    /// The step a game without a saved one starts at: 0, or `finishedStep` to play with the tutorial
    /// done. Not game state: it holds across launches in one process.
    static int freshGameStep;

    pf::Ref<PickaxeMover> pickMover; ///< Its menu bar and small health bar hide during the steps.
    pf::Ref<PotionSpawner> potionSpawner;
    pf::Ref<GemDetector> gemDetector;
    pf::Ref<MenuScreenActivationDetector> menuScreen;
    pf::Ref<GemSpawner> gemSpawner;
    pf::Ref<SessionHandler> sessionHandler; ///< Tells when the pickaxe is back in the home base.
    pf::Ref<AnalyticsHandler> analytics;    ///< Told of every step.
    pf::Ref<pf::Object> pickaxe;

    std::vector<pf::Ref<pf::Object>> allTutorialPanels; ///< Entry i belongs to step i.
    pf::Ref<pf::Object> tutStep3_target, tutStep4_target;
    float targetReach = 0.45f; ///< How near the pickaxe's centre comes to a target to reach it.
    pf::Ref<pf::Object> upgradesPanel_shadowBackground_focusLuck,
        upgradesPanel_shadowBackground_coverUpgradeButtons, upgradesPanel_shadowBackground_coverHealth,
        upgradesPanel_shadowBackground_coverTopUI, upgradesPanel_shadowBackground_focusCloseButton;
    /// Hidden at step 3, shown again as step 4 begins.
    std::vector<pf::Ref<pf::Object>> uiObjectsToHideDuringTutorial;
    pf::Ref<pf::Object> upgrades_tutText, shadowEnterUpgrades, shadowEnterUpgrades_2;
    pf::Ref<pf::Object> tapIndicatorInUpgrades, tapIndicatorInHealth, tapIndicatorCloseUpgrades;
    pf::Ref<pf::Object> shadowCheckShop, shadowCheckShop_2, tut_checkShop_panel;
    /// Step 12's words, kept to the gems still to collect: `gemsLeftWords[n]` with n left.
    pf::Ref<pf::Label> gemsLeftText;
    std::vector<std::string> gemsLeftWords;
    float shopSuperModeBonus = 40; ///< Seconds the shop prompt adds to super mode.

    // The new-cave prompt, after the level-up that opens the second cave.
    pf::Ref<pf::Object> tut_newCaveUnlocked_panel, shadowNewCave, shadowNewCave_2;
    /// Shown by the prompt's button, inside the caves menu; while the first shows, a cave button works
    /// away from the home base.
    std::vector<pf::Ref<pf::Object>> newCave_tutGameObjects;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<CoinHandler> coins;
    pf::Ref<HomeBaseHandler> homeBase;
    pf::Ref<GroundInstantiator> ground; ///< Frees room for the pickaxe where the prompt puts it.

    static bool Finished() { return tut_currentStep > tutorialCutoffPoint; }
    /// Counts a collected gem: at step 10 up to 2, at step 12 up to 6.
    static void CountGem();

    void NextTutorialStep();
    void SkipToStepThree();
    /// Advances only while the tutorial stands at `step`: each panel's button moves on its own step.
    void AdvanceFrom(int step);
    void SpawnTutorialClusterCoins();
    void TappedOpenShop();
    /// After the loader has set the step: hides every panel and target, then brings the step back with
    /// its panel.
    void ShowRestoredStep();

    /// Waits for a quiet moment, then shows the new-cave prompt and holds the pickaxe.
    pf::Routine ShowNewCaveUnlockedPanel();
    /// The prompt's button: back home, the caves menu open with its pointers, and a coin for listening.
    void TappedOpenCaves();
    bool NewCavePromptShown() const;
    bool NewCaveMenuShown() const;
    /// A cave change closes the new-cave pointers.
    void EndNewCaveTut();

    void StartUpgradesTut();
    void EnteredUpgradesMenu();
    void UpgradedLuck();
    void TappedRepair();
    void TappedCloseUpgrades();

    void Start() override;
    void Update() override;
    void LateUpdate() override { stepEnteredThisFrame_ = false; }

private:
    bool DueToAdvance() const;
    bool QuietForNewCavePrompt() const;
    void ActOnStep();
    void ReachTargets();
    bool Reached(const pf::Ref<pf::Object>& target) const;
    void ShowUpgradeShades(bool luck, bool buttons, bool health, bool top, bool close);
    void HideTargets();
    void StartSuperMode();
    void ShowGemsLeft();

    bool stepEnteredThisFrame_ = false; ///< So that the passing steps last a frame each.
};

} // namespace delvari
