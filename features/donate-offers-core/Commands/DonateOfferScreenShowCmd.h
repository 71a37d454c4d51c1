#pragma once
// Asks the offer kind's screen system to show the offer's screen (when no screen is shown).

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferScreenShowCmd : plix::IPlixSignal {
    DonateOfferDesc Desc;
};

}  // namespace tapcast::features
