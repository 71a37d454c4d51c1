#pragma once
// The race screen's close and lose buttons: a lost race goes into its cooldown. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RacePopupClosedCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
