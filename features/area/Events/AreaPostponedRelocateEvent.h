#pragma once
// A relocation wait started (IsActive true) or ended (false).

#include <chrono>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AreaPostponedRelocateEvent : plix::IPlixSignal {
    int Area = 0;  // the area being moved to
    bool IsActive = false;
    std::chrono::seconds UpgradeDurationConfig{};
    // 0 at the start; at the end the length less one per-video decrease per video or ticket.
    std::chrono::seconds UpgradeDurationActual{};
    int RVsCount = 0;
};

}  // namespace tapcast::features
