/*
 * Holds the pending purchase between the question and the answer. InitializeConfirmationScreen has
 * to come before PressedBuyButton, which takes no name and buys whatever toolToBuy holds.
 */
#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Label;
}

namespace delvari {

class CoinHandler;
class NotificationManager;
class ToolsBrain;

/// Asks before a tool is bought: its name and price, and a buy button.
class ConfirmationHandler_buyTools : public pf::Component {
public:
    PF_NEEDS(notifications, toolComponent, coinComponent, displayPrice_Text, displayTitle_Text,
             confirmationScreen, closeButton)
    static constexpr float notEnoughSeconds = 2;

    pf::Ref<NotificationManager> notifications;
    pf::Ref<ToolsBrain> toolComponent;
    pf::Ref<CoinHandler> coinComponent;
    pf::Ref<pf::Label> displayPrice_Text, displayTitle_Text;
    pf::Ref<pf::Object> confirmationScreen, closeButton;
    // The tool last asked about, stored only when the coins covered its price at that moment.
    std::string toolToBuy;
    int priceToPay = 0;

    void InitializeConfirmationScreen(const std::string& toolName);
    void PressedBuyButton();
};

} // namespace delvari
