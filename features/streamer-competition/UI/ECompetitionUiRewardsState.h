#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The layouts of the end view's rewards, the states of its rewards state group.
PLIX_ENUM(ECompetitionUiRewardsState, int32_t, One = 0, Two = 1)

}  // namespace tapcast::features
