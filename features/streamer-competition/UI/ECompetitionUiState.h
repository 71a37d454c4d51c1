#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

// The views of the competition popup, the states of its window state group.
PLIX_ENUM(ECompetitionUiState, int32_t, Start = 0, Active = 1, End = 2)

}  // namespace tapcast::features
