#pragma once
// A tap on the full subscriber bar: open the stage reward screen. One-frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsNextStageCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
