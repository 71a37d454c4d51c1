#pragma once
// An open short offer ran out of time: it was neither taken nor removed. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct ShortOfferTimeoutEvent : plix::IPlixSignal {
    shell::EOfferId Id{};
};

}  // namespace tapcast::features
