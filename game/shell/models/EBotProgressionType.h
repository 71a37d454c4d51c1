#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// Which progress curve drives a competition bot.
PLIX_ENUM(EBotProgressionType, int32_t,
          Steady = 0, EarlyBurst = 1, LateSurge = 2)

}  // namespace tapcast::shell
