#pragma once
// A copy of one running postponed tier upgrade, handed to readers.

#include <chrono>

namespace tapcast::features {

struct StuffDelayedUpgradeData {
    std::chrono::seconds UpgradeDuration{};
    std::chrono::seconds UpgradeTimer{};  // still to wait until it completes
    int PendingLevels = 0;
    int RVsCount = 0;

    friend bool operator==(const StuffDelayedUpgradeData&, const StuffDelayedUpgradeData&) = default;
};

}  // namespace tapcast::features
