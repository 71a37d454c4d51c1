#pragma once
// Asks to start the next narrative scene; added every frame while it may start, and any
// number of entries in a frame counts as one. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct NarrativeStartCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
