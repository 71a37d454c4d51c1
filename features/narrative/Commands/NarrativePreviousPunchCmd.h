#pragma once
// The Back button of the narrative screen was pressed. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativePreviousPunchCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
