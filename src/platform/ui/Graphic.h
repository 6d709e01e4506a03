#pragma once
#include "platform/ui/Canvas.h"

namespace pf {

/// Something a canvas draws on its object's rectangle: a picture or a text.
class Graphic : public Component {
public:
    /// Touches that land on it stop here (and go to the control it belongs to).
    bool raycastTarget = true;
    virtual void DrawIn(DrawList& list, const UiNode& node) = 0;
};

} // namespace pf
