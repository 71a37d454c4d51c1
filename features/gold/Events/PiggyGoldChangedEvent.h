#pragma once
// The gold a purchase of the piggy bank would give changed (a fill, or the next piggy).
// One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PiggyGoldChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
