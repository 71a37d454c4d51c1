#pragma once
// The discount of an offer on its badges: the variable VAL of a localised text gets the
// discount (a fraction) as whole percents, "35" for 0.35.

#include "platform/localization/LocalizedTextComponent.h"

namespace tapcast::features {

void SetDiscountText(platform::LocalizedTextComponent& text, float discount);

}  // namespace tapcast::features
