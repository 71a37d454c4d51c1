#pragma once
// Makes the offer of a configuration active.

#include <memory>

#include "features/donate-offers-core/Configs/ConfigDonateOffer.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct DonateOfferCreateCmd : plix::IPlixSignal {
    std::shared_ptr<ConfigDonateOffer> Config;
};

}  // namespace tapcast::features
