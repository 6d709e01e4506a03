#include "session/shop/ConfirmationHandler_buyTools.h"

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/NotificationManager.h"
#include "session/shop/ToolsBrain.h"

namespace delvari {

void ConfirmationHandler_buyTools::Start() {
    // The pop-ups stand outside the session's stage and are built after it.
    if (!notifications) notifications = world().FindComponent<NotificationManager>();
}

void ConfirmationHandler_buyTools::InitializeConfirmationScreen(const std::string& toolName) {
    if (!toolComponent) return;
    const int price = toolComponent->GetToolPrice(toolName);
    if (!coinComponent || coinComponent->coins() < price) {
        if (notifications)
            notifications->ShowNotification("Text", "Not enough coins", std::nullopt, notEnoughSeconds);
        return;
    }
    toolToBuy = toolName;
    priceToPay = price;
    if (displayTitle_Text) displayTitle_Text->SetText("Buy\n" + toolName + "\nfor");
    if (displayPrice_Text) displayPrice_Text->SetText(UITextUpdater::FormatCoinText(price) + " ?");
    if (closeButton) closeButton->SetActive(false);
    if (confirmationScreen) confirmationScreen->SetActive(true);
}

void ConfirmationHandler_buyTools::PressedBuyButton() {
    if (toolComponent) toolComponent->BuyTool(toolToBuy);
    if (closeButton) closeButton->SetActive(true);
}

} // namespace delvari
