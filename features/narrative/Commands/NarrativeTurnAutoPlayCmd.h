#pragma once
// The auto-play button of the narrative screen was pressed; dropped without effect when
// auto-play is not offered. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeTurnAutoPlayCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
