#pragma once
// An ad offer screen was closed without taking the offer. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct AdOfferDeniedEvent : plix::IPlixSignal {
    shell::EOfferId Id{};
};

}  // namespace tapcast::features
