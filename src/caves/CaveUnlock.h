#pragma once
#include "platform/core/Component.h"

#include <vector>

namespace pf {
class Label;
}

namespace delvari {

class CaveHandler;
class CoinHandler;
class LevelHandler;
class NotificationManager;
class StatisticsHandler;
class TutorialHandler;
class UITextUpdater;

/// The price of each cave, by cave number.
class PricingComponent : public pf::Component {
public:
    std::vector<int> caveUnlockPrices;
    /// Fills the table, replacing what the scene holds.
    void Awake() override;
};

/// The caves a player has bought and the caves menu's side of buying one: each entry shows locked or
/// open with its price and level, and a confirmation screen spends the coins.
class ConfirmationHandler_caveUnlock : public pf::Component {
public:
    PF_NEEDS(coinComponent, notifications, textUpdater, levelHandler, caveHandler, tutHandler, stats, pricing,
             displayPrice_Text, displayTitle_Text, CavePriceText, CaveLevelRequirementText,
             confirmationScreen, cavesScrollView, closeButton, LockedCaves, UnlockedCaves,
             caveNotificationOnMenuPanel)
    pf::Ref<CoinHandler> coinComponent;
    pf::Ref<NotificationManager> notifications;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<LevelHandler> levelHandler;
    pf::Ref<CaveHandler> caveHandler;
    pf::Ref<TutorialHandler> tutHandler; ///< Shows its new-cave prompt when the second cave comes in reach.
    pf::Ref<StatisticsHandler> stats;    ///< Notes the mining time at which each cave came in reach.
    pf::Ref<PricingComponent> pricing;
    /// Caves 0, 6 and 8 are open from the start.
    std::vector<bool> cavesUnlocked = {true,  false, false, false, false, false, true,
                                       false, true,  false, false, false, false, false};
    int caveToUnlock = 0;
    int priceToUnlock = 0;
    pf::Ref<pf::Label> displayPrice_Text, displayTitle_Text;
    // One element a cave entry of the menu, entry k standing for cave k + 1.
    std::vector<pf::Ref<pf::Label>> CavePriceText, CaveLevelRequirementText;
    pf::Ref<pf::Object> confirmationScreen, cavesScrollView, closeButton;
    std::vector<pf::Ref<pf::Object>> LockedCaves, UnlockedCaves;
    pf::Ref<pf::Object> caveNotificationOnMenuPanel;

    void InitializeUnlockCaveScreen(int caveNumber);
    void PressedUnlockButton();
    void CloseConfirmationScreen();
    void UnlockCave(int caveNumber);
    void RefreshLockedUnlockedCavesUI();
    void RefreshCavePrices();
    static int requiredLevelForCave(int caveNumber);
    /// After a level-up: marks the menu when a cave has just come within reach.
    void CheckIfNewCaveCanBeBought();

    void Start() override;

private:
    int PriceOf(int cave) const;
    int Level() const;
    bool Unlocked(int cave) const;
    void Notify(const std::string& text, float seconds);
};

} // namespace delvari
