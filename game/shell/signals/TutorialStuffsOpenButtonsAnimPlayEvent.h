#pragma once
// Asks the bottom panel to start its stuffs-toggle hint loop. One-frame, no fields.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct TutorialStuffsOpenButtonsAnimPlayEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
