#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The life-cycle state of one saved purchase offer.
PLIX_ENUM(EDonateOfferState, int32_t,
          WaitTrigger = 0, Delay = 1, WaitFirstShown = 2, Going = 3, LastChance = 4)

}  // namespace tapcast::shell
