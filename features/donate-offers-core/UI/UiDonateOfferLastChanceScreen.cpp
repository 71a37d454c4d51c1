/*
 * Hands the screen's set-up, the offer's product id and the show and hide steps on to the one buy
 * button, and keeps no state of its own.
 */
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"

namespace tapcast::features {

void UiDonateOfferLastChanceScreen::InitScreen(shell::IContextForUi& context) {
    UiClosableScreen::InitScreen(context);
    _donateButton.Require().Init(context);
}

void UiDonateOfferLastChanceScreen::Set(const DonateOfferDesc& desc) { _donateButton.Require().SetId(desc.DonateId, 0, ""); }

void UiDonateOfferLastChanceScreen::OnPreShow() { _donateButton.Require().OnScreenShown(); }

void UiDonateOfferLastChanceScreen::OnPreHide() { _donateButton.Require().OnScreenHidden(); }

}  // namespace tapcast::features
