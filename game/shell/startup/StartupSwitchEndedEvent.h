#pragma once
// The opening world switch of this game initialisation ended: screens may open, and the
// features that wait for the opening scene start.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct StartupSwitchEndedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
