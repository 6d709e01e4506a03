/*
 * Looks up a skin's price for the confirmation screen and hands the purchase to the skin manager,
 * then shows the close button.
 */
#include "classic/ConfirmationHandler_buySkins.h"

#include "classic/PickaxeSkinManager.h"

namespace delvari::classic {

void ConfirmationHandler_buySkins::InitializeConfirmationScreen(const std::string& skinName) {
    priceToPay = skinComponent->GetSkinPrice(skinName);
}

void ConfirmationHandler_buySkins::PressedBuyButton() {
    skinComponent->BuySkin(skinToBuy);
    closeButton->SetActive(true);
}

} // namespace delvari::classic
