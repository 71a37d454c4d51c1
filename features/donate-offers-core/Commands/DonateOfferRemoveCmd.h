#pragma once
// Removes an active offer; nothing for one that is not active.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferRemoveCmd : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
