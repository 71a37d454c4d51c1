#pragma once
// The discount badge of a purchase screen: its text's "VAL" is the discount (a fraction) in
// whole percent.

namespace tapcast::platform {
class LocalizedTextComponent;
}

namespace tapcast::features {

void SetDiscountText(platform::LocalizedTextComponent& text, float discount);

}  // namespace tapcast::features
