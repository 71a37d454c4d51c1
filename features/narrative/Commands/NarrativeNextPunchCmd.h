#pragma once
// The Next button of the narrative screen was pressed; the game restart reuses that button.
// One-frame: a double tap in one frame counts once.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeNextPunchCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
