#pragma once
// An offer's trigger rule settled, with or without success.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferTriggerDoneEvent : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
