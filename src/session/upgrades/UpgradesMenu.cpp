#include "session/upgrades/UpgradesMenu.h"

#include "session/upgrades/PlayUpgradeAnimation.h"

namespace delvari {

void UpgradesMenu::Opened() {
    if (hammer) hammer->UIReopened();
}

} // namespace delvari
