#pragma once
// Asks the bottom panel to stop its stuffs-toggle hint loop. One-frame, no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct TutorialStuffsOpenButtonsAnimStopEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
