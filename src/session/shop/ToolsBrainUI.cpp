// What the tools show: the shop's marks and prices, the widgets, the ornaments and the using panels.
#include "platform/ui/Label.h"
#include "session/coins/UITextUpdater.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemSpawner.h"
#include "session/shop/ToolsBrain.h"

namespace delvari {
namespace {

void SetShown(const pf::Ref<pf::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

} // namespace

void ToolsBrain::ShowTool(const Tool& tool) {
    SetShown(tool.priceTag, !tool.isBought);
    if (tool.isBought) {
        SetShown(tool.checkbox_On, tool.isEquipped);
        if (!tool.isConsumable) SetShown(tool.checkbox_Off, !tool.isEquipped);
    } else {
        if (tool.toolPriceText) tool.toolPriceText->SetText(UITextUpdater::FormatCoinText(tool.price));
        SetShown(tool.checkbox_On, false);
        SetShown(tool.checkbox_Off, false);
    }
    if (tool.name == "Depth Meter") SetShown(depthMeter, tool.isEquipped);
    if (tool.name == "Hit Counter") SetShown(hitCounter, tool.isEquipped);
}

void ToolsBrain::ShowWornTools() {
    SetShown(toolUIMenu, setting_showTools);
    SetShown(onPick_luckBringer, setting_showTools && IsEquipped("Luck Bringer"));
    SetShown(onPick_teddy, setting_showTools && IsEquipped("Teddy"));
    SetShown(onPick_lantern, setting_showTools && IsEquipped("Lantern"));
    SetShown(toolsSlot_UI_luckbringer, IsEquipped("Luck Bringer"));
    SetShown(toolsSlot_UI_teddy, IsEquipped("Teddy"));
    SetShown(toolsSlot_UI_lantern, IsEquipped("Lantern"));
    gemSpawner->luckBringerEquipped = IsEquipped("Luck Bringer");
    gemSpawner->teddyEquipped = IsEquipped("Teddy");
    gemSpawner->magic8BallEquipped = IsEquipped("Magic 8 Ball");
}

void ToolsBrain::UpdateToolUI() {
    for (const Tool& tool : tools)
        ShowTool(tool);
    ShowWornTools();
}

pf::Routine ToolsBrain::UsingPanel(pf::Ref<pf::Object> panel, pf::Ref<pf::Object> image,
                                   bool PickaxeMover::*block) {
    if (pickMover) {
        (*pickMover).*block = true;
        SetShown(pickMover->UIPanel, false);
    }
    SetShown(panel, true);
    // The panel's own animation ends by shrinking its picture away.
    while (image && image->localScale.x > 0)
        co_await pf::NextFrame{};
    if (image) image->localScale = pf::Vec3{1};
    SetShown(panel, false);
    if (pickMover) (*pickMover).*block = false;
}

} // namespace delvari
