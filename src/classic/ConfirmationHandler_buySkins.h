#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Label;
}

namespace delvari {

class CoinHandler;
class NotificationManager;
class UITextUpdater;

} // namespace delvari

namespace delvari::classic {

class PickaxeSkinManager;

/// The skin shop's confirmation: its buy button buys the skin the shop named.
class ConfirmationHandler_buySkins : public pf::Component {
public:
    PF_NEEDS(skinComponent, displayPrice_Text, displayTitle_Text, confirmationScreen, closeButton)
    pf::Ref<PickaxeSkinManager> skinComponent;
    /// Not read here: the skin shop leaves them empty.
    pf::Ref<NotificationManager> notifications;
    pf::Ref<CoinHandler> coinComponent;
    pf::Ref<UITextUpdater> textUpdater;
    std::string skinToBuy;
    int priceToPay = 0;
    pf::Ref<pf::Label> displayPrice_Text, displayTitle_Text;
    pf::Ref<pf::Object> confirmationScreen, closeButton;

    void InitializeConfirmationScreen(const std::string& skinName);
    void PressedBuyButton();
};

} // namespace delvari::classic
