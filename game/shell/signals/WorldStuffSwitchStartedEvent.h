#pragma once
// Added by the world's equipment switch system when a run of visual switches begins. The
// shell's start-up switch reads it, so it lives here.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

struct WorldStuffSwitchStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
