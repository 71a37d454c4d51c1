#pragma once
// An open short offer's icon was shown. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct ShortOfferCreatedEvent : plix::IPlixSignal {
    shell::EOfferId Id{};
};

}  // namespace tapcast::features
