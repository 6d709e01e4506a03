#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Tells whether a menu or a blocking panel is open, so that the pickaxe, the clocks and the saves
/// stand still meanwhile.
class MenuScreenActivationDetector : public pf::Component {
public:
    PF_NEEDS(upgrades_tutText, panel_Upgrades, panel_Shop, panel_Museum, panel_Settings, panel_Caves,
             panel_Missions, panel_LevelUp, panel_Loading, panel_SessionFailed, panel_treasureFound,
             panel_dailyStreaks, panel_treasureStarted, panel_revivePanel, panel_ratePanel,
             panel_howToSecureCoins, panel_stoneCaveUnlocked, panel_videoConsentForm)
    pf::Ref<pf::Object> upgrades_tutText; ///< The tutorial's upgrades hint.
    pf::Ref<pf::Object> panel_Rewards;    ///< There is no rewards panel: it stays empty.
    pf::Ref<pf::Object> panel_Upgrades, panel_Shop, panel_Museum, panel_Settings, panel_Caves, panel_Missions,
        panel_LevelUp, panel_Loading, panel_SessionFailed, panel_treasureFound, panel_dailyStreaks,
        panel_treasureStarted, panel_revivePanel, panel_ratePanel, panel_howToSecureCoins,
        panel_stoneCaveUnlocked;
    /// The video service's question whether reward videos may be offered: open, it holds the dive too.
    pf::Ref<pf::Object> panel_videoConsentForm;

    /// True while any watched panel is open. The level-up, daily-streak and treasure-started panels are
    /// not watched: the code that must stop for them tests them itself.
    bool MenuActive() const;
};

} // namespace delvari
