/*
 * Gives each kind of in-app product a fixed 32-bit value.
 */
#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::modules {

PLIX_ENUM(EProductType, std::int32_t, Consumable = 0, NonConsumable = 1, Subscription = 2)

}  // namespace tapcast::modules
