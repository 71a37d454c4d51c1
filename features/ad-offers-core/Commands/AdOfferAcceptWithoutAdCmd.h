#pragma once
// Takes an ad offer's reward without a video: the take-free buttons that owners of the
// no-ads-full product see. Paid exactly like a watched video of the placement.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdOfferAcceptWithoutAdCmd : plix::IPlixSignal {
    shell::EAdId Id{};
};

}  // namespace tapcast::features
