#include "features/donate-shop/UI/UiDonateShopScreen.h"

namespace tapcast::features {

void UiDonateShopScreen::FreeScreen() {
    // A restart chooses the view again; until then none is shown.
    if (_shop == nullptr) return;
    _shop->FreeScreen();
    _shop->Owner().SetActive(false);
    _shop = nullptr;
}

void UiDonateShopScreen::OnPreShow() {
    if (_shop != nullptr) _shop->OnPreShow();
}

void UiDonateShopScreen::OnPreHide() {
    if (_shop != nullptr) _shop->OnPreHide();
}

}  // namespace tapcast::features
