#pragma once
// Flips the supplies bulk buying mode (once a frame however many come). One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SuppliesBulkModeSwitchCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
