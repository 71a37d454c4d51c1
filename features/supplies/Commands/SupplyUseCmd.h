#pragma once
// Uses one supply of the inventory. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyUseCmd : plix::IPlixSignal {
    shell::ESupplyId Id{};
};

}  // namespace tapcast::features
