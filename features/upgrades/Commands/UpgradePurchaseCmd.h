#pragma once
// Buys one level of an upgrade with gold. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EUpgradeId.h"

namespace tapcast::features {

struct UpgradePurchaseCmd : plix::IPlixSignal {
    shell::EUpgradeId Id{};
};

}  // namespace tapcast::features
