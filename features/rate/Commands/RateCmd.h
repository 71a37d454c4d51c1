#pragma once
// One-frame: the player confirmed a rating on the in-game rating screen.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RateCmd : plix::IPlixSignal {
    std::int32_t Stars = 0;  // the stars chosen, from 1
};

}  // namespace tapcast::features
