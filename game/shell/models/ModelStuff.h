#pragma once

#include <cstdint>

#include "game/shell/models/RecordJson.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {

// The bought level of one equipment item; 0 means not unlocked.
struct ModelStuff {
    EStuffId Id{};
    int32_t Lvl = 0;

    friend bool operator==(const ModelStuff&, const ModelStuff&) = default;
};

// The postponed tier upgrade of one equipment item; whole seconds.
struct ModelStuffDelayedUpgrade {
    EStuffId Id{};
    int32_t UpgradeDuration = 0;
    int32_t UpgradeTimer = 0;  // left; 0 when none runs
    int32_t PendingLevels = 0;
    int32_t RVsCount = 0;      // videos watched to speed it up

    friend bool operator==(const ModelStuffDelayedUpgrade&, const ModelStuffDelayedUpgrade&) = default;
};

TAPCAST_RECORD_JSON(ModelStuff, Id, Lvl)
TAPCAST_RECORD_JSON(ModelStuffDelayedUpgrade, Id, UpgradeDuration, UpgradeTimer, PendingLevels, RVsCount)

}  // namespace tapcast::shell
