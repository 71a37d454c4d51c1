#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"

#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

void UiDonateOfferIcon::SetTime(float secs) { _timer.Require().ChangeTo(secs); }

void UiDonateOfferIcon::SetDiscount(float discount) {
    shell::LocalizationExtensions::SetString(_discountLocalize.Require(), "VAL",
                                             platform::Numbers::ToFixed(discount * 100, 0));
}

}  // namespace tapcast::features
