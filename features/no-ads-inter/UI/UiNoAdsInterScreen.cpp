/*
 * Passes the screen's setup, show and hide on to its buy button and puts the discount on both
 * button and badge. Each scene reference is checked on its own, so a scene lacking one of them
 * still gets the other filled.
 */
#include "features/no-ads-inter/UI/UiNoAdsInterScreen.h"

#include "features/donate/UI/DonateDiscountText.h"

namespace tapcast::features {

void UiNoAdsInterScreen::InitScreen(shell::IContextForUi& context) {
    UiClosableScreen::InitScreen(context);
    if (UiDonateButton* button = _donateButton.Get()) button->Init(context);
}

void UiNoAdsInterScreen::OnPreShow() {
    if (UiDonateButton* button = _donateButton.Get()) button->OnScreenShown();
}

void UiNoAdsInterScreen::OnPreHide() {
    if (UiDonateButton* button = _donateButton.Get()) button->OnScreenHidden();
}

void UiNoAdsInterScreen::Set(shell::EDonateId id, float discount) {
    if (UiDonateButton* button = _donateButton.Get()) button->SetId(id, discount, {});
    if (platform::LocalizedTextComponent* badge = _discountLocalize.Get()) SetDiscountText(*badge, discount);
}

}  // namespace tapcast::features
