#pragma once
// The last-chance screen was asked for with the offer's product.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferLastChanceShowEvent : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
