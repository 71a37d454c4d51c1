/*
 * Fills the two variables of the offer's localized text; a multiplier of 2 for 30 seconds gives
 * "2" and "30". Without a text component it does nothing.
 */
#include "features/fireboost/UI/UiAdFireboostScreen.h"

#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

void UiAdFireboostScreen::SetReward(float mult, float duration) {
    platform::LocalizedTextComponent* text = _textLocalize.Get();
    if (text == nullptr) return;
    shell::LocalizationExtensions::SetString(*text, "MULT", platform::InvariantFormat::Format(mult, "F0"));
    shell::LocalizationExtensions::SetString(*text, "SECS", platform::InvariantFormat::Format(duration, "F0"));
}

}  // namespace tapcast::features
