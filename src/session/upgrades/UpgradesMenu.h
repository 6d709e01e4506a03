#pragma once
#include "session/hud/CardMenu.h"

namespace delvari {

class PlayUpgradeAnimation;

/// The upgrades screen: it opens with the hammer put away and the texts up to date.
class UpgradesMenu : public CardMenu {
public:
    PF_NEEDS_TOO(CardMenu, hammer)
    pf::Ref<PlayUpgradeAnimation> hammer;

protected:
    void Opened() override;
};

} // namespace delvari
