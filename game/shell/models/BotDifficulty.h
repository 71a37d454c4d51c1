#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The race bot's difficulty; the member name is the analytics text.
PLIX_ENUM(BotDifficulty, int32_t,
          Easy = 0, Medium = 1, Hard = 2)

}  // namespace tapcast::shell
