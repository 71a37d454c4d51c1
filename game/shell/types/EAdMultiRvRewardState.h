#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The state of one reward of the multi-reward video offer as its screen draws it.
PLIX_ENUM(EAdMultiRvRewardState, int32_t,
          Taken = 0, ReadyToTake = 1, WaitAd = 2, Locked = 3, AdReady = 4)

}  // namespace tapcast::shell
