#pragma once
// Opens a short offer unless it is open: its icon shows for Duration seconds of frame time,
// then hides. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct ShortOfferCreateCmd : plix::IPlixSignal {
    shell::EOfferId Id{};
    float Duration = 0;  // seconds
};

}  // namespace tapcast::features
