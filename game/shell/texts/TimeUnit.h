#pragma once
// Units of the short time texts ("5 MINS", "3 H"); the member name is the text.

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

PLIX_ENUM(TimeUnit, std::int32_t, SEC = 0, MIN = 1, H = 2, DAY = 3)

}  // namespace tapcast::shell
