/*
 * Takes a tool from button press to purchase, equipping and use. A press on an unbought tool goes
 * to the confirmation screen, which calls back into BuyTool; a bought one goes straight to
 * Equiptool. ConsumeTool ends the cycle by clearing both flags, so the tool has to be bought
 * again. Tools are looked up by name, and an unknown name changes nothing.
 */
#include "session/shop/ToolsBrain.h"

#include "platform/core/World.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/pickaxe/PickaxeMover.h"
#include "session/pickups/GemSpawner.h"
#include "session/shop/ConfirmationHandler_buyTools.h"
#include "session/stats/StatisticsHandler.h"

#include <algorithm>

namespace delvari {
namespace {
// These must match the names in the tools list exactly, as they are compared with them.
const std::string fortuneBall = "Magic 8 Ball", emergencyTank = "Emergency O2";
}

// The result points into the tools list itself, so writing through it changes the stored tool. It
// is null for an unknown name.
ToolsBrain::Tool* ToolsBrain::FindTool(const std::string& toolName) {
    auto found = std::find_if(tools.begin(), tools.end(), [&](const Tool& t) { return t.name == toolName; });
    return found == tools.end() ? nullptr : &*found;
}

const ToolsBrain::Tool* ToolsBrain::FindTool(const std::string& toolName) const {
    return const_cast<ToolsBrain*>(this)->FindTool(toolName);
}

bool ToolsBrain::IsEquipped(const std::string& toolName) const {
    const Tool* tool = FindTool(toolName);
    return tool && tool->isEquipped;
}

// An unknown tool costs 0, the same answer as a free one.
int ToolsBrain::GetToolPrice(const std::string& toolName) const {
    const Tool* tool = FindTool(toolName);
    return tool ? tool->price : 0;
}

void ToolsBrain::PressedToolButton(const std::string& toolName) {
    const Tool* tool = FindTool(toolName);
    if (!tool) return;
    if (tool->isBought)
        Equiptool(toolName);
    else
        confirmationScreen->InitializeConfirmationScreen(toolName);
}

void ToolsBrain::Equiptool(const std::string& toolName) {
    Tool* tool = FindTool(toolName);
    if (!tool || !tool->isBought) return;
    // The player cannot switch a consumable off: only the game uses it up.
    tool->isEquipped = tool->isConsumable || !tool->isEquipped;
    UpdateToolUI();
}

void ToolsBrain::BuyTool(const std::string& toolName) {
    Tool* tool = FindTool(toolName);
    // The coins are checked again here, since they may have changed while the confirmation screen
    // was open.
    if (!tool || tool->isBought || coinManager->coins() < tool->price) return;
    coinManager->AddCoins(-tool->price);
    StatisticsHandler::Add(StatisticsHandler::stats_spentCoins_tools, tool->price);
    textUpdater->AnimateSpentCoins(tool->price);
    // Has to come before Equiptool, which refuses an unbought tool. Equiptool's toggle then turns
    // an unequipped tool on.
    tool->isBought = true;
    Equiptool(toolName);
    UpdateToolUI();
}

void ToolsBrain::ConsumeTool(const std::string& toolName) {
    Tool* tool = FindTool(toolName);
    if (!tool) return;
    tool->isEquipped = false;
    tool->isBought = false;
    // A panel that is already showing does not get a second routine.
    if (toolName == fortuneBall && !usingTool_8Ball->activeSelf())
        StartRoutine(
            UsingPanel(usingTool_8Ball, usingTool_8Ball_image, &PickaxeMover::blockUIMenuPanel_8Ball));
    if (toolName == emergencyTank && !usingTool_SOSO2->activeSelf())
        StartRoutine(
            UsingPanel(usingTool_SOSO2, usingTool_SOSO2_image, &PickaxeMover::blockUIMenuPanel_SOSO2));
    UpdateToolUI();
}

// Adds to the caller's oxygen and returns true only when the tank was equipped. Consuming it
// clears that state, so one purchase helps once.
bool ToolsBrain::GiveEmergencyOxygen(float& oxygen) {
    if (!IsEquipped(emergencyTank)) return false;
    ConsumeTool(emergencyTank);
    oxygen += emergencyOxygen;
    return true;
}

void ToolsBrain::Update() {
    // The spawner lowers its flag when the next gem has taken the fortune ball.
    if (IsEquipped(fortuneBall) && !gemSpawner->magic8BallEquipped) ConsumeTool(fortuneBall);
}

} // namespace delvari
