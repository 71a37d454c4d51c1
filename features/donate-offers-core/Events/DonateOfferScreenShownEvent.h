#pragma once
// An offer kind's screen was shown for an active offer.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferScreenShownEvent : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
