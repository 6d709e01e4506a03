// What the tools show: the shop's marks and prices, the widgets, the ornaments and the using panels.
#include "platform/ui/Label.h"
#include "session/coins/UITextUpdater.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemSpawner.h"
#include "session/shop/ToolsBrain.h"

namespace delvari {
// Price tag and checkboxes exclude each other: an unbought tool shows its price and neither mark.
// A bought permanent tool shows exactly one of the two marks. For example, a bought Teddy that is
// taken off shows checkbox_Off.
void ToolsBrain::ShowTool(const Tool& tool) {
    pf::SetShown(tool.priceTag, !tool.isBought);
    if (tool.isBought) {
        pf::SetShown(tool.checkbox_On, tool.isEquipped);
        // A bought consumable never has checkbox_Off touched here, since the player does not
        // switch it off.
        if (!tool.isConsumable) pf::SetShown(tool.checkbox_Off, !tool.isEquipped);
    } else {
        if (tool.toolPriceText) tool.toolPriceText->SetText(UITextUpdater::FormatCoinText(tool.price));
        pf::SetShown(tool.checkbox_On, false);
        pf::SetShown(tool.checkbox_Off, false);
    }
    if (tool.name == "Depth Meter") pf::SetShown(depthMeter, tool.isEquipped);
    if (tool.name == "Hit Counter") pf::SetShown(hitCounter, tool.isEquipped);
}

// The setting hides only what is seen. The slots follow the equipped state alone, because the bar
// that holds them is switched by the setting above.
void ToolsBrain::ShowWornTools() {
    pf::SetShown(toolUIMenu, setting_showTools);
    pf::SetShown(onPick_luckBringer, setting_showTools && IsEquipped("Luck Bringer"));
    pf::SetShown(onPick_teddy, setting_showTools && IsEquipped("Teddy"));
    pf::SetShown(onPick_lantern, setting_showTools && IsEquipped("Lantern"));
    pf::SetShown(toolsSlot_UI_luckbringer, IsEquipped("Luck Bringer"));
    pf::SetShown(toolsSlot_UI_teddy, IsEquipped("Teddy"));
    pf::SetShown(toolsSlot_UI_lantern, IsEquipped("Lantern"));
    // The spawner gets the equipped state without the setting, so hiding the tools does not take
    // away their effect.
    gemSpawner->luckBringerEquipped = IsEquipped("Luck Bringer");
    gemSpawner->teddyEquipped = IsEquipped("Teddy");
    gemSpawner->magic8BallEquipped = IsEquipped("Magic 8 Ball");
}

// Everything is derived afresh from the tools' state, so this can be called after a change to any
// tool, and repeated without harm.
void ToolsBrain::UpdateToolUI() {
    for (const Tool& tool : tools)
        ShowTool(tool);
    ShowWornTools();
}

// Runs over many frames. The caller picks through a member pointer which of the mover's flags
// stays true until the picture has shrunk away, so one routine serves both using panels.
pf::Routine ToolsBrain::UsingPanel(pf::Ref<pf::Object> panel, pf::Ref<pf::Object> image,
                                   bool PickaxeMover::*block) {
    (*pickMover).*block = true;
    pf::SetShown(pickMover->UIPanel, false);
    pf::SetShown(panel, true);
    // The panel's own animation ends by shrinking its picture away.
    while (image->localScale.x > 0)
        co_await pf::NextFrame{};
    // Full size is put back before the panel is hidden. Left at 0, the picture could end the wait
    // above at once on the next use.
    image->localScale = pf::Vec3{1};
    pf::SetShown(panel, false);
    (*pickMover).*block = false;
}

} // namespace delvari
