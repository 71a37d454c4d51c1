#pragma once
// The offered item's video was earned: raise it to its next tier. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AdStuffApplyCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
