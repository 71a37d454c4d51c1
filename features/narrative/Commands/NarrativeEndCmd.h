#pragma once
// Asks to close the playing scene: after its last frame, on a QA skip, or at once when
// scenes are skipped. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeEndCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
