#pragma once
#include "platform/core/Component.h"

namespace delvari {

class PlayUpgradeAnimation;

/// Opens and closes the upgrades screen: its card grows in, and shrinks away before the screen hides.
class UpgradesMenu : public pf::Component {
public:
    pf::Ref<pf::Object> panel_Upgrades;
    pf::Ref<pf::Object> card; ///< The part of the screen that grows in and shrinks away.
    pf::Ref<PlayUpgradeAnimation> hammer;

    static constexpr float closeSeconds = 0.18f;
    static constexpr float closedScale = 0.6f;

    bool IsOpen() const;
    /// Shows the screen with the hammer put away and the texts up to date.
    void Open();
    void Close();

private:
    bool closing_ = false;
};

} // namespace delvari
