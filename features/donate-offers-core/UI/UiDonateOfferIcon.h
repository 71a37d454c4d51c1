#pragma once
// An offer's side icon on the left offers column: its countdown (the timer's mode and prefix
// come from the scene) and its discount badge, whose text has the variable VAL.

#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/icons/UiIcon.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiDonateOfferIcon final : public ui::UiIcon {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;

    void SetTime(float secs);
    // The discount, a fraction, as whole percents ("35" for 0.35).
    void SetDiscount(float discount);
};

}  // namespace tapcast::features
