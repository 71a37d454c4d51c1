#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The life-cycle state of the streamer competition.
PLIX_ENUM(ECompetitionState, int32_t,
          WaitTrigger = 0, Start = 1, Active = 2, Ended = 3, Cooldown = 4)

}  // namespace tapcast::shell
