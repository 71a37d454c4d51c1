#pragma once
// A world switch started while the start-up block on screens is still on.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct StartupSwitchStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
