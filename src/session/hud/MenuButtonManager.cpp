/*
 * Raises the pickaxe's flag at the first touch still down that lies on a menu button, and lowers
 * it when there is none.
 */
#include "session/hud/MenuButtonManager.h"

#include "platform/input/Input.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {

bool MenuButtonManager::OnAnyButton(pf::Vec2 screen) const {
    for (const auto* button : {&shopButton, &cavesButton, &upgradeButton, &museumButton, &missionButton,
                               &settingsButton, &skinShortcutButton, &tntShortcutButton, &classicButton})
        if ((*button)->IsPointerInside(screen)) return true;
    return false;
}

void MenuButtonManager::Update() {
    // IsPointerInside looks only at the button's own flag, which can stay set under a hidden
    // panel, so the panel's place in the hierarchy is tested here.
    const bool barShown = pickaxe->UIPanel->activeInHierarchy();
    for (const auto& touch : pf::Input::Of(world())->touches()) {
        if (touch.phase == pf::Touch::Phase::Ended) continue;
        if (barShown && OnAnyButton(touch.position)) {
            pickaxe->touchingUIButton = true;
            return;
        }
    }
    pickaxe->touchingUIButton = false;
}

} // namespace delvari
