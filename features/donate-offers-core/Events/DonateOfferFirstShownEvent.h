#pragma once
// An offer's screen was shown for the first time (added by the offers' first-show step).

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferFirstShownEvent : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
