#pragma once
// The first run after start-up found no relocation complete or under way.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct AreaMissionStartedEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
