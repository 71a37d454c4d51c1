#pragma once
// QA "SkipCooldown": a running cooldown ends now. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionForceSkipCooldownCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
