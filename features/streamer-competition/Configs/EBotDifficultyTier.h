#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The difficulty rows of the competition's bots.
PLIX_ENUM(EBotDifficultyTier, int32_t, Easy = 0, Mid = 1, Challenging = 2, Rival = 3)

}  // namespace tapcast::features
