#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Tells whether a finger rests on the button it sits on.
class ButtonPressBehavior : public pf::Component {
public:
    /// Whether a screen point (pixels from the top left) lies on the button; its right and top edges are
    /// outside. False while the button's object is hidden by its own flag.
    bool IsPointerInside(pf::Vec2 pointerPosition) const;
};

/// The same test under the name the rotation control carries.
class ButtonPressBehavior_rotButton : public ButtonPressBehavior {};

} // namespace delvari
