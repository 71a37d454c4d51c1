#pragma once
// The race screen's start button: the offered race becomes active. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct StartRaceCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
