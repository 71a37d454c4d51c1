#pragma once
// Flip bulk buying. One-frame; several in one frame flip it once.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct StuffsBulkModeSwitchCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
