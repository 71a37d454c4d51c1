#pragma once
// Asks to relocate to the next area; only whether any entry is live counts. Dropped at frame
// end when relocation is not available.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AreaRelocateCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
