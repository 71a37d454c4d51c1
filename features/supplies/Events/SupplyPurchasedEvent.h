#pragma once
// Supplies were bought into the inventory. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyPurchasedEvent : plix::IPlixSignal {
    shell::ESupplyId Id{};
    int32_t Count = 0;  // supplies added
};

}  // namespace tapcast::features
