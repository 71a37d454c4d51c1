#pragma once
// Applies a supply's effect without touching the inventory. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyApplyCmd : plix::IPlixSignal {
    shell::ESupplyId Id{};
    float Value = 0;
    float Duration = 0;  // seconds
};

}  // namespace tapcast::features
