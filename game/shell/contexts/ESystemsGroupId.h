#pragma once
#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The systems groups of the systems context. Nothing in the game switches to PrivacyPolicy;
// it is built so that start-up may run the age gate first.
PLIX_ENUM(ESystemsGroupId, int32_t, PrivacyPolicy = 0, Main = 1, Restart = 2)

}  // namespace tapcast::shell
