#pragma once
#include "platform/core/Component.h"

#include <array>
#include <string>

namespace pf {
class AudioSource;
class Label;
class Slider;
} // namespace pf

namespace delvari {

class AnalyticsHandler;
class ConfirmationHandler_caveUnlock;
class GemDetector;
class MenuScreenActivationDetector;
class PickaxeMover;
class StatisticsHandler;
class UITextUpdater;

/// The player's experience and level: the bar that fills smoothly toward the current share, the level-up
/// with its growing requirement, the level titles, and the level-up panel that waits for a quiet moment.
/// Experience, its requirement and the level stop at the largest int and never wrap.
class LevelHandler : public pf::Component {
public:
    PF_NEEDS(gemDetector, textUpdater, menuDetector, pickMover, caveUnlock, analytics, stats, progressBar,
             levelUp_Panel, trophy, levelUp_Panel_levelDescr, levelUp_Panel_levelAmount,
             inGameMusic_audioSource)
    static constexpr int titledLevels = 60;
    static const std::array<std::string, titledLevels> levelNames; ///< Titles by level - 1.
    static constexpr const char* untitledLevelName = "WOWW!";      ///< The title above the last one.

    pf::Ref<GemDetector> gemDetector;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<MenuScreenActivationDetector> menuDetector;
    pf::Ref<PickaxeMover> pickMover; ///< Its control panel is hidden while the level-up panel shows.
    pf::Ref<ConfirmationHandler_caveUnlock> caveUnlock; ///< A new level may make the next cave affordable.
    pf::Ref<AnalyticsHandler> analytics;                ///< Told of every level reached.
    pf::Ref<StatisticsHandler> stats;                   ///< Counts the experience gained.
    pf::Ref<pf::Slider> progressBar;                    ///< 0..1.
    pf::Ref<pf::Object> levelUp_Panel, trophy;
    pf::Ref<pf::Label> levelUp_Panel_levelDescr, levelUp_Panel_levelAmount;
    pf::Ref<pf::AudioSource> inGameMusic_audioSource; ///< Goes on where it was as the panel ends.

    int xp = 0;                              ///< Experience toward the next level.
    int xpForNextLevel = 300;                ///< Experience needed for the next level; above 0.
    int firstXpForNextLevel = 300;           ///< The experience needed to leave level 1.
    bool gemFoundAnimationOver = false;      ///< Lowered at each pickup, raised by the gem-found animation.
    bool waitingToShowLevelUpScreen = false; ///< A level-up panel is pending or shown.
    float fillSpeed = 2.2f;                  ///< Bar lengths a second.
    bool shouldFillProgressBar = false;      ///< The bar moves toward its target.

    int playerLevel() const { return _playerLevel; }
    void SetPlayerLevel(int level);
    /// Adds experience and lets the bar fill toward the new share.
    void AddXP(int xpToAdd);
    /// Called by the bar when it reaches its end.
    void LevelUp();
    pf::Routine ActivateLevelUpScreen();
    pf::Routine DeactivateGemSummaryAfterShowing();

    /// The title of a level: its entry in `levelNames`, or "WOWW!" past them.
    static const std::string& LevelTitle(int level);
    /// The experience needed to leave `newLevel`, given the one to leave the level before it.
    static int NextRequirement(int requirement, int newLevel);
    /// The last level of the experience table that starts at `firstRequirement`: the first whose
    /// requirement has grown to the largest int, which no experience gets past.
    static int HighestLevel(int firstRequirement);

    void Update() override;

private:
    void FillProgressBar();
    void ShowWaitingGemSummary();
    bool QuietForLevelUpPanel() const;

    int _playerLevel = 1;
};

} // namespace delvari
