/*
 * Stops at the first watched panel whose own flag is set; activeSelf ignores the parents, so a
 * panel under a hidden parent still counts as open.
 */
#include "session/hud/MenuScreenActivationDetector.h"

namespace delvari {

bool MenuScreenActivationDetector::MenuActive() const {
    for (const auto* panel :
         {&upgrades_tutText, &panel_ratePanel, &panel_revivePanel, &panel_Upgrades, &panel_Shop,
          &panel_Museum, &panel_Settings, &panel_Caves, &panel_Missions, &panel_Loading, &panel_SessionFailed,
          &panel_treasureFound, &panel_howToSecureCoins, &panel_stoneCaveUnlocked, &panel_videoConsentForm})
        if ((*panel)->activeSelf()) return true;
    return false;
}

} // namespace delvari
