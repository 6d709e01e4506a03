#pragma once
#include "platform/core/Component.h"

#include <array>

namespace delvari {

class ButtonPressBehavior;
class PickaxeMover;

/// Tells the pickaxe, every frame, whether a finger rests on one of the bottom menu buttons, so that a
/// press on the bar does not steer.
class MenuButtonManager : public pf::Component {
public:
    PF_NEEDS(pickaxe, shopButton, cavesButton, upgradeButton, museumButton, missionButton, settingsButton,
             skinShortcutButton, tntShortcutButton, classicButton)
    pf::Ref<PickaxeMover> pickaxe;
    pf::Ref<ButtonPressBehavior> shopButton, cavesButton, upgradeButton, museumButton, missionButton,
        settingsButton, skinShortcutButton, tntShortcutButton;
    pf::Ref<ButtonPressBehavior> rewardButton;  ///< The bar has no rewards button: empty.
    pf::Ref<ButtonPressBehavior> classicButton; ///< The way to the classic run.

    void Update() override;

private:
    bool OnAnyButton(pf::Vec2 screen) const;
};

} // namespace delvari
