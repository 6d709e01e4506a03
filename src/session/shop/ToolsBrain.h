#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Label;
}

namespace delvari {

class CoinHandler;
class ConfirmationHandler_buyTools;
class GemSpawner;
class PickaxeMover;
class UITextUpdater;

/// The session's tools: each bought once with banked coins; permanent ones are switched on and off by the
/// player, consumable ones are used up by the game when they act. Tools are known by name everywhere.
class ToolsBrain : public pf::Component {
public:
    PF_NEEDS(coinManager, confirmationScreen, textUpdater, pickMover, gemSpawner, depthMeter, hitCounter,
             onPick_luckBringer, onPick_teddy, onPick_lantern, toolUIMenu, toolsSlot_UI_luckbringer,
             toolsSlot_UI_teddy, toolsSlot_UI_lantern, usingTool_8Ball, usingTool_8Ball_image,
             usingTool_SOSO2, usingTool_SOSO2_image)
    struct Tool {
        std::string name;
        bool isBought = false;
        int price = 0;
        bool isConsumable = false;
        bool isEquipped = false;
        pf::Ref<pf::Object> checkbox_On, checkbox_Off, priceTag;
        pf::Ref<pf::Label> toolPriceText;
    };

    static constexpr float emergencyOxygen = 8;

    pf::Ref<CoinHandler> coinManager;
    pf::Ref<ConfirmationHandler_buyTools> confirmationScreen;
    pf::Ref<UITextUpdater> textUpdater;
    pf::Ref<PickaxeMover> pickMover;
    /// Wears the luck tools and the fortune ball: the spawner uses the ball up on the next gem.
    pf::Ref<GemSpawner> gemSpawner;
    std::vector<Tool> tools;
    pf::Ref<pf::Object> depthMeter, hitCounter;
    pf::Ref<pf::Object> onPick_luckBringer, onPick_teddy, onPick_lantern;
    pf::Ref<pf::Object> toolUIMenu; ///< The HUD's bar of worn tools.
    /// The bar's slots, each shown while its tool is worn.
    pf::Ref<pf::Object> toolsSlot_UI_luckbringer, toolsSlot_UI_teddy, toolsSlot_UI_lantern;
    pf::Ref<pf::Object> usingTool_8Ball, usingTool_8Ball_image, usingTool_SOSO2, usingTool_SOSO2_image;
    bool setting_showTools = true;

    void PressedToolButton(const std::string& toolName);
    void Equiptool(const std::string& toolName);
    void BuyTool(const std::string& toolName);
    int GetToolPrice(const std::string& toolName) const;
    void ConsumeTool(const std::string& toolName);
    void UpdateToolUI();
    void ToggleHelpMenu(pf::Object& objectToToggle) {
        objectToToggle.SetActive(!objectToToggle.activeSelf());
    }

    Tool* FindTool(const std::string& toolName);
    const Tool* FindTool(const std::string& toolName) const;
    bool IsEquipped(const std::string& toolName) const;
    /// Running out of oxygen: an equipped emergency tank is used up and gives a little back.
    bool GiveEmergencyOxygen(float& oxygen);

    void Start() override { UpdateToolUI(); }
    void Update() override;

private:
    void ShowTool(const Tool& tool);
    void ShowWornTools();
    pf::Routine UsingPanel(pf::Ref<pf::Object> panel, pf::Ref<pf::Object> image, bool PickaxeMover::*block);
};

} // namespace delvari
