#pragma once
#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace pf {
class Button;
class Label;
} // namespace pf

namespace delvari {

class GemDetector;
class LevelHandler;
class MenuScreenActivationDetector;
class MissionCompleted_RewardCoins;
class SaveFileHandler;
class SessionHandler;
class TreasureHuntHandler;

/// The coin, pocket-coin and level texts of the heads-up display, the count-ups that run while coins fly,
/// the shared number and time formats, and the gating of the bottom menu's buttons.
class UITextUpdater : public pf::Component {
public:
    PF_NEEDS(_levelHandler, _gemDetector, _sessionHandler, _menuScreen, _treasureHunt, missionReward,
             fileAccess, cavePanel, levelsText, coinText, pocketCoinText, addedCoinsText,
             addedCoinsText_pocketCoin, spentCoinsText, spentCoinsText_caveMenu, classicButton)
    pf::Ref<LevelHandler> _levelHandler;
    pf::Ref<GemDetector> _gemDetector;
    pf::Ref<SessionHandler> _sessionHandler;
    pf::Ref<MenuScreenActivationDetector> _menuScreen;
    pf::Ref<TreasureHuntHandler> _treasureHunt;          ///< Its coin shower holds the menu.
    pf::Ref<MissionCompleted_RewardCoins> missionReward; ///< Its banner holds the menu.
    pf::Ref<SaveFileHandler> fileAccess;
    /// The caves menu: while it is open a spending shows in it instead of on the display.
    pf::Ref<pf::Object> cavePanel;

    pf::Ref<pf::Label> levelsText, coinText, pocketCoinText;
    pf::Ref<pf::Label> addedCoinsText, addedCoinsText_pocketCoin; ///< "+n" beside each counter.
    pf::Ref<pf::Label> spentCoinsText, spentCoinsText_caveMenu;   ///< "-n"; shown to replay its animation.
    float textScale = 1.2f; ///< The scale a counter grows to while counting up.

    /// Coins of the current banking or treasure flight, and how many of them have arrived.
    float animationProgress_totalCoinsToSpawn = 0;
    float animationProgress_coinsFinishedTweening = 0;
    bool animatingTweenedSecuredCoins = false; ///< The banked count-up runs.

    pf::Ref<pf::Button> shopButton, cavesButton, upgradesButton, museumButton, missionsButton, settingsButton,
        skinsButton, tntButton;
    pf::Ref<pf::Button> classicButton; ///< The way to the classic run, gated with its neighbours.

    /// Below 1000 the plain number; then thousands with one decimal and "K", millions with two and "M",
    /// billions with three and "B".
    static std::string FormatCoinText(std::int64_t coins);
    /// Whole seconds as "1h 2m 5s", zero parts left out; "0s" when nothing is left.
    static std::string FormatTime(float timeInSeconds);

    void UpdateCoinsText(int newCoins, bool animate = true);
    void UpdatePocketCoinsText(int newCoins, bool animate = true);
    void AnimateSpentCoins(int spentCoins);
    void UpdateLevelsText();
    void ActivateMenuButtons();
    void DeactivateMenuButtons();

    /// The values the counters show now.
    int shownCoins() const { return currentCoins; }
    int shownPocketCoins() const { return currentPocketCoins; }

    void Start() override;
    void Update() override;

private:
    /// One counter and the count-up that runs on it.
    struct Counter {
        pf::Ref<pf::Label> UITextUpdater::*text, UITextUpdater::*added;
        int UITextUpdater::*shown;
        pf::Vec3 UITextUpdater::*initialScale;
        pf::RoutineHandle UITextUpdater::*handle;
        float (UITextUpdater::*progress)(); ///< The share of the flight that has arrived, read each frame.
        void (UITextUpdater::*finish)();    ///< Clears the flight once the count-up has ended.
    };
    static const Counter secured, pocket;

    /// Hides and shows a label with its new text, which replays its animation.
    static void ShowAgain(const pf::Ref<pf::Label>& label, std::string text);
    void Write(const Counter& counter, int value);
    void StopCountUp(const Counter& counter);
    void StartCountUp(const Counter& counter, int target);
    pf::Routine CountUp(const Counter& counter, int target);
    void ScaleText(const Counter& counter, float p);
    float SecuredProgress();
    float PocketProgress();
    void FinishSecured();
    void FinishPocket();
    bool BankedCountUpAllowed() const;
    bool MenuBlocked() const;
    void SetMenuButtons(bool interactable);
    void ShowMenuButtonsForStep(int step);

    pf::RoutineHandle securedCountUp, pocketCountUp;
    int currentCoins = 0, currentPocketCoins = 0;
    pf::Vec3 initialScale{1}, initialScale_pocketCoins{1};
};

} // namespace delvari
