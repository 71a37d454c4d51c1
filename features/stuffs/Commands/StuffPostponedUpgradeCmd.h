#pragma once
// The start (IsActive) or end report of a postponed tier upgrade, for analytics. One-frame.

#include <chrono>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffPostponedUpgradeCmd : plix::IPlixSignal {
    shell::EStuffId Id{};
    bool IsActive = false;
    std::chrono::milliseconds UpgradeDurationConfig{};
    std::chrono::milliseconds UpgradeDurationActual{};  // 0 at the start
    int LvlMilestone = 0;                               // the tier boundary it leads to
    int RVsCount = 0;
};

}  // namespace tapcast::features
