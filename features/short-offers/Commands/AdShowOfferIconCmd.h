#pragma once
// Shows the side icon of an offer that keeps its own icon (the no-interstitials ones): each
// icon's system looks for its offer id. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct AdShowOfferIconCmd : plix::IPlixSignal {
    shell::EOfferId OfferId{};
};

}  // namespace tapcast::features
