#pragma once
// The competition screen's start button: the offered competition runs from now. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct StartCompetitionCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
