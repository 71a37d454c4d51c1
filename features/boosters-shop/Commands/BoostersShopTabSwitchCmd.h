#pragma once
// Asks the boosters shop for one of its two tabs (a tab button's tap). One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct BoostersShopTabSwitchCmd : plix::IPlixSignal {
    bool IsSupplies = false;  // false: the upgrades tab
};

}  // namespace tapcast::features
