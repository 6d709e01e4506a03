#pragma once
#include "platform/core/Component.h"

namespace pf {
class Label;
}

namespace delvari::classic {

/// The run's depth text: whole metres past the start.
class DepthDisplayer : public pf::Component {
public:
    PF_NEEDS(pickaxe, depthText)
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Label> depthText;

    void LateUpdate() override;

private:
    int lastDepth = -1;
};

/// The classic menu's coin text.
class PanelManager_Menu : public pf::Component {
public:
    PF_NEEDS(menu_coinsDisplay)
    pf::Ref<pf::Label> menu_coinsDisplay;

    void Update() override;
};

} // namespace delvari::classic
