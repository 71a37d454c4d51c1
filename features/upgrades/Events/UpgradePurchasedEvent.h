#pragma once
// A level of an upgrade was bought. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

struct UpgradePurchasedEvent : plix::IPlixSignal {
    shell::EUpgradeId Id{};
    int32_t LvlAfter = 0;  // the level after the purchase
};

}  // namespace tapcast::features
