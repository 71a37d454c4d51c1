#pragma once
// QA: decide the active race at once. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RaceForceFinish : plix::IPlixSignal {};

}  // namespace tapcast::features
