#pragma once
// An offer kind's screen that showed the offer was hidden.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferScreenHiddenEvent : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
