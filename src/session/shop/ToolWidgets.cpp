/*
 * Refreshes the meter texts and the widgets' positions every frame from the current state, with
 * nothing cached between frames.
 */
#include "session/shop/ToolWidgets.h"

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "session/stats/StatisticsHandler.h"

#include <fmt/format.h>

namespace delvari {
void tools_depthUpdater::Update() {
    const float x = pickaxe->position().x;
    // Left of the start reads "0m", never a negative depth; 12.34 reads "12.3m".
    text->SetText(x < 0 ? std::string("0m") : fmt::format("{:.1f}m", x));
}

void tools_hitsUpdater::Update() {
    text->SetText(fmt::format("{} hits", statistics->stats_totalPickaxeHits));
}

void ToolWidgetPos::Update() {
    auto* rect = object().Get<pf::RectTransform>();
    if (rect) rect->anchoredPosition = pf::Shown(toolsUI) && pf::Shown(Slot()) ? besideSlot : atEdge;
}

} // namespace delvari
