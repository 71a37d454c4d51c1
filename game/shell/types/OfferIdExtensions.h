#pragma once
// The side icon and the ad placement of each kind of offer.

#include "game/shell/types/EAdId.h"
#include "game/shell/types/EIconId.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::shell {

struct OfferIdExtensions {
    // Both throw std::out_of_range naming "id" for an offer that has no icon / no placement.
    static EIconId ToIcon(EOfferId id);
    static EAdId ToAd(EOfferId id);
    // Whether ToAd has a placement for the offer.
    static bool HasAd(EOfferId id);
};

}  // namespace tapcast::shell
