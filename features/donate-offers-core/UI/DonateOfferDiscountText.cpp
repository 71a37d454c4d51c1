/*
 * Scales the fraction by 100 and formats it without decimals; a percent sign has to come from the
 * localised text.
 */
#include "features/donate-offers-core/UI/DonateOfferDiscountText.h"

#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

void SetDiscountText(platform::LocalizedTextComponent& text, float discount) {
    shell::LocalizationExtensions::SetString(text, "VAL", platform::Numbers::ToFixed(discount * 100, 0));
}

}  // namespace tapcast::features
