// The tools on the HUD: the depth meter and hit counter widgets, and the bar of worn tools beside them.
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/shop/ToolWidgets.h"
#include "session/shop/ToolsBrain.h"

namespace delvari {
namespace {

// The HUD's right column: the bar of worn tools at the edge, the two tool widgets beside it.
constexpr pf::Vec2 pillSize{120, 32}, slotSize{32, 32};
constexpr float slotEdge = -8, slotGap = 4, widgetEdge = slotEdge, depthRow = -168, hitsRow = -204,
                teddyRow = -240;
static_assert(teddyRow - pillSize.y == toolsColumnBottom);

template <class Widget>
Widget& WidgetPill(pf::Object& hud, const std::string& name, const std::string& icon, float y) {
    auto& pill =
        theme::Frame(hud, name, "ui/panel_dark", theme::At({1, 1}, {widgetEdge, y}, pillSize)).object();
    theme::Picture(pill, "Icon", icon, theme::At({0, 0.5f}, {6, 0}, {24, 24})).raycastTarget = false;
    auto& widget = pill.Add<Widget>();
    widget.text = &theme::Text(pill, "Text", "", {{0, 0}, {1, 1}, {0, 0.5f}, {36, 0}, {-44, 0}}, 16,
                               theme::cream, pf::HAlign::Left);
    pill.SetActive(false);
    return widget;
}

pf::Object& ToolSlot(pf::Object& bar, const std::string& name, const std::string& art, float y) {
    auto& slot =
        theme::Frame(bar, name, "ui/panel_dark", theme::At({1, 1}, {slotEdge, y}, slotSize)).object();
    theme::Picture(slot, "Icon", art, theme::Fill(3)).raycastTarget = false;
    slot.Get<pf::Image>()->raycastTarget = false;
    slot.SetActive(false);
    return slot;
}

/// The worn tools' bar; a widget moves aside while the slot of its row shows.
void BuildToolBar(pf::Object& hud, ToolsBrain& brain) {
    auto& bar = theme::Node(hud, "toolsUI", theme::Fill());
    brain.toolUIMenu = &bar;
    brain.toolsSlot_UI_luckbringer = &ToolSlot(bar, "toolsSlot_luckbringer", "items/luck_bringer", depthRow);
    brain.toolsSlot_UI_lantern = &ToolSlot(bar, "toolsSlot_lantern", "items/lantern", hitsRow);
    brain.toolsSlot_UI_teddy = &ToolSlot(bar, "toolsSlot_teddy", "items/teddy", teddyRow);
    const float aside = slotEdge - slotSize.x - slotGap;
    auto& depth = brain.depthMeter->Add<tool_depthmeter_pos>();
    depth.toolsUI = &bar;
    depth.toolsSlot_UI_luckbringer = brain.toolsSlot_UI_luckbringer;
    depth.besideSlot = {aside, depthRow};
    depth.atEdge = {widgetEdge, depthRow};
    auto& hits = brain.hitCounter->Add<tool_hitcounter_pos>();
    hits.toolsUI = &bar;
    hits.toolsSlot_UI_lantern = brain.toolsSlot_UI_lantern;
    hits.besideSlot = {aside, hitsRow};
    hits.atEdge = {widgetEdge, hitsRow};
}

} // namespace

void BuildToolWidgets(SessionScene& scene, ToolsBrain& brain) {
    auto& hud = scene.hud ? *scene.hud : *scene.canvas;
    brain.depthMeter =
        &WidgetPill<tools_depthUpdater>(hud, "DepthMeter", "items/depth_meter", depthRow).object();
    brain.hitCounter =
        &WidgetPill<tools_hitsUpdater>(hud, "HitCounter", "items/hit_counter", hitsRow).object();
    BuildToolBar(hud, brain);
}

} // namespace delvari
