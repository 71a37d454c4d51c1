#pragma once
// The piggy bank was bought; its gold is already on the balance. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PiggyPurchasedEvent : plix::IPlixSignal {
    int32_t Number = 0;         // the number of the piggy bought
    int32_t ContainedGold = 0;  // the gold it held, bonus included
};

}  // namespace tapcast::features
