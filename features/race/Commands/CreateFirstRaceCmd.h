#pragma once
// The unlock trigger settled: make the first race. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CreateFirstRaceCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
