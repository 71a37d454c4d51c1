#pragma once
// Closes an open short offer and hides its icon. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct ShortOfferRemoveCmd : plix::IPlixSignal {
    shell::EOfferId Id{};
};

}  // namespace tapcast::features
