#pragma once
// QA: fill the current stage at once. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsForceStageCompleteCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
