#pragma once
// A timed supply ran out. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

struct SupplyTimeoutEvent : plix::IPlixSignal {
    shell::ESupplyId Id{};
};

}  // namespace tapcast::features
