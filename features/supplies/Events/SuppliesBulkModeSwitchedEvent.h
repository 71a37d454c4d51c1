#pragma once
// The supplies bulk buying mode flipped. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SuppliesBulkModeSwitchedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
