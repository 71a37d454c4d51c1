#pragma once
// The saved auto-play switch was toggled. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeAutoPlayChangedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
