#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The state of the race against the bot.
PLIX_ENUM(ERaceState, int32_t,
          WaitTrigger = 0, Start = 1, ActiveRace = 2, Win = 3, Lose = 4, Cooldown = 5)

}  // namespace tapcast::shell
