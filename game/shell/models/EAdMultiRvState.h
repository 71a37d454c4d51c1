#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The state of the multi-reward video offer.
PLIX_ENUM(EAdMultiRvState, int32_t,
          NotStarted = 0, AdReady = 1, AdCooldown = 2, AllUnlocked = 3, Disabled = 4)

}  // namespace tapcast::shell
