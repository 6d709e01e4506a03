#pragma once
#include "platform/core/World.h"

#include <string>
#include <vector>

namespace delvari::testing {

/// Something a player would see wrong on the screen as it stands.
struct LookFault {
    std::string key;     ///< The same fault on another screen has the same key.
    std::string message; ///< What, which widgets and where, in pixels from the screen's top left.
};

/// Checks every shown text and control of the running canvases: a text that spills out of its box, breaks a
/// word or is cut by the screen's edge; two texts, or a text and a control, of different widgets that
/// overlap where nothing hides them; a text whose own icon or card picture lies on its letters, or that is
/// squeezed into the rounded ends of its pill; a control that takes presses where a card or a shade painted
/// over it hides it, or that shows beside a card that is up and still takes presses there. And what the game
/// sends the player to, the pickaxe or a step's target: out of view, or under the interface.
std::vector<LookFault> LookFaults(pf::World& world);

} // namespace delvari::testing
