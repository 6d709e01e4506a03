#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Steers the session's pickaxe. The bottom menu bar lives here because steering hides it.
class PickaxeMover : public pf::Component {
public:
    pf::Ref<pf::Object> UIPanel;   ///< The bottom menu bar.
    bool touchingUIButton = false; ///< A finger rests on a bottom-bar button; written every frame.
};

} // namespace delvari
