#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pf {
class Label;
}

namespace delvari {

class StatisticsHandler;

/// The depth meter's text: how far right of the start the pickaxe is, in metres.
class tools_depthUpdater : public pf::Component {
public:
    PF_NEEDS(pickaxe, text)
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Label> text;

    void Update() override;
};

/// The hit counter's text: every counted pickaxe hit of the game.
class tools_hitsUpdater : public pf::Component {
public:
    PF_NEEDS(statistics, text)
    pf::Ref<StatisticsHandler> statistics;
    pf::Ref<pf::Label> text;

    void Update() override;
};

/// Keeps a tool widget clear of the tool bar: beside its slot while the bar and that slot show, else at
/// the edge where the slot would be.
class ToolWidgetPos : public pf::Component {
public:
    PF_NEEDS(toolsUI)
    pf::Ref<pf::Object> toolsUI;
    pf::Vec2 besideSlot{0}, atEdge{0}; ///< Anchored positions of the widget.

    void Update() override;

protected:
    virtual const pf::Ref<pf::Object>& Slot() const = 0;
};

/// The depth meter shares its row with the luck bringer's slot.
class tool_depthmeter_pos : public ToolWidgetPos {
public:
    PF_NEEDS(toolsSlot_UI_luckbringer)
    pf::Ref<pf::Object> toolsSlot_UI_luckbringer;

protected:
    const pf::Ref<pf::Object>& Slot() const override { return toolsSlot_UI_luckbringer; }
};

/// The hit counter shares its row with the lantern's slot.
class tool_hitcounter_pos : public ToolWidgetPos {
public:
    PF_NEEDS(toolsSlot_UI_lantern)
    pf::Ref<pf::Object> toolsSlot_UI_lantern;

protected:
    const pf::Ref<pf::Object>& Slot() const override { return toolsSlot_UI_lantern; }
};

} // namespace delvari
