/*
 * Tells the hammer, each time the menu opens, that it is showing again.
 */
#include "session/upgrades/UpgradesMenu.h"

#include "session/upgrades/PlayUpgradeAnimation.h"

namespace delvari {

void UpgradesMenu::Opened() { hammer->UIReopened(); }

} // namespace delvari
