/*
 * Checks the coins and asks before a purchase, then leaves the purchase itself to ToolsBrain. The
 * close button is hidden while the question stands and returns once the buy button is pressed.
 */
#include "session/shop/ConfirmationHandler_buyTools.h"

#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "session/coins/CoinHandler.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/NotificationManager.h"
#include "session/shop/ToolsBrain.h"

namespace delvari {

void ConfirmationHandler_buyTools::InitializeConfirmationScreen(const std::string& toolName) {
    const int price = toolComponent->GetToolPrice(toolName);
    // Having exactly the price is enough. A refusal returns before toolToBuy and priceToPay are
    // touched.
    if (coinComponent->coins() < price) {
        notifications->ShowNotification("Text", "Not enough coins", std::nullopt, notEnoughSeconds);
        return;
    }
    toolToBuy = toolName;
    priceToPay = price;
    displayTitle_Text->SetText("Buy\n" + toolName + "\nfor");
    displayPrice_Text->SetText(UITextUpdater::FormatCoinText(price) + " ?");
    closeButton->SetActive(false);
    confirmationScreen->SetActive(true);
}

void ConfirmationHandler_buyTools::PressedBuyButton() {
    toolComponent->BuyTool(toolToBuy);
    closeButton->SetActive(true);
}

} // namespace delvari
