#pragma once
// Buys a supply (in the current bulk mode's count) with gold. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyPurchaseCmd : plix::IPlixSignal {
    shell::ESupplyId Id{};
    bool IsUse = false;  // use one at once after buying
};

}  // namespace tapcast::features
