#include "classic/ConfirmationHandler_buySkins.h"

#include "classic/PickaxeSkinManager.h"

namespace delvari::classic {

void ConfirmationHandler_buySkins::InitializeConfirmationScreen(const std::string& skinName) {
    if (skinComponent) priceToPay = skinComponent->GetSkinPrice(skinName);
}

void ConfirmationHandler_buySkins::PressedBuyButton() {
    if (skinComponent) skinComponent->BuySkin(skinToBuy);
    if (closeButton) closeButton->SetActive(true);
}

} // namespace delvari::classic
