/*
 * Tells whether a group switch happens now or before the next run.
 */
#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace plix {

PLIX_ENUM(EGroupSwitchMode, int32_t, SwitchNow = 0, SwitchBeforeNextRun = 1)

}  // namespace plix
