#pragma once
// QA: end the cooldown at once. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RaceForceSkipCooldown : plix::IPlixSignal {};

}  // namespace tapcast::features
