#pragma once
// A supply took effect. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyAppliedEvent : plix::IPlixSignal {
    shell::ESupplyId Id{};
    float Value = 0;  // the duration for the timed boosts and the fireboost; the money of a rewind
};

}  // namespace tapcast::features
