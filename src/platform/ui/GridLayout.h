#pragma once
#include "platform/core/Component.h"

namespace pf {

/// Places its object's active children in cells, row by row from the top left.
class GridLayout : public Component {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Vec2 padding{0}; ///< From the left edge and from the top.
    int columns = 1;
    bool centerColumns = false; ///< Centres the block of columns across the width instead of the left.
    bool fitHeight = false;     ///< Sizes its own height to the rows (a scrolled list).
    bool fitWidth = false; ///< Sizes its own width to the columns in use, with the padding on both sides.

    void Layout();
    void OnEnable() override { Layout(); }
    void LateUpdate() override { Layout(); }
};

} // namespace pf
