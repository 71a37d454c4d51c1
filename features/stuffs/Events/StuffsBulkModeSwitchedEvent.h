#pragma once
// Bulk buying was switched (or the input-locking overlay was tapped). One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct StuffsBulkModeSwitchedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
