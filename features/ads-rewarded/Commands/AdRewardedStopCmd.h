#pragma once
// Withdraws the pending rewarded request of the placement, when it has not started playing.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdRewardedStopCmd : plix::IPlixSignal {
    shell::EAdId Id{};
};

}  // namespace tapcast::features
