#pragma once
// Makes the first competition of a game (the unlock trigger, or QA "ForceStart"): a new one in WaitTrigger, offered by popup. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CreateFirstCompetitionCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
