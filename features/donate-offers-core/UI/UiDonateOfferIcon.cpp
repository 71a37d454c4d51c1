/*
 * Passes the seconds and the discount on to the icon's two scene fields, each fetched through
 * Require on every call.
 */
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"

#include "features/donate-offers-core/UI/DonateOfferDiscountText.h"

namespace tapcast::features {

void UiDonateOfferIcon::SetTime(float secs) { _timer.Require().ChangeTo(secs); }

void UiDonateOfferIcon::SetDiscount(float discount) { SetDiscountText(_discountLocalize.Require(), discount); }

}  // namespace tapcast::features
