#pragma once
// One supply was taken from the inventory and used. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyUsedEvent : plix::IPlixSignal {
    shell::ESupplyId Id{};
};

}  // namespace tapcast::features
