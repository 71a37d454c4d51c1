/*
 * Writes a discount fraction into a localized text as a percentage without decimals: 0.25 becomes
 * "25", with no percent sign added here.
 */
#include "features/donate/UI/DonateDiscountText.h"

#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

void SetDiscountText(platform::LocalizedTextComponent& text, float discount) {
    shell::LocalizationExtensions::SetString(text, "VAL", platform::InvariantFormat::Format(discount * 100, "F0"));
}

}  // namespace tapcast::features
