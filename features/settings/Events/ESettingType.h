#pragma once
// The player's three switches, as settings-changed events name them.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

PLIX_ENUM(ESettingType, int32_t, Vibro = 0, Music = 1, Sound = 2)

}  // namespace tapcast::features
