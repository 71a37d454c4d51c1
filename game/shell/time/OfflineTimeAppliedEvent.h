#pragma once

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

// One per OfflineTimePassedEvent whose seconds reached the real clocks and timers.
struct OfflineTimeAppliedEvent : plix::IPlixSignal {};

}  // namespace tapcast::shell
