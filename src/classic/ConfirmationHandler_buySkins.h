#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Label;
}

namespace delvari::classic {

class PickaxeSkinManager;

/// The skin shop's confirmation: its buy button buys the skin the shop named.
class ConfirmationHandler_buySkins : public pf::Component {
public:
    PF_NEEDS(skinComponent, displayPrice_Text, displayTitle_Text, confirmationScreen, closeButton)
    pf::Ref<PickaxeSkinManager> skinComponent;
    std::string skinToBuy;
    int priceToPay = 0;
    pf::Ref<pf::Label> displayPrice_Text, displayTitle_Text;
    pf::Ref<pf::Object> confirmationScreen, closeButton;

    void InitializeConfirmationScreen(const std::string& skinName);
    void PressedBuyButton();
};

} // namespace delvari::classic
