#pragma once
// The competitors were ranked again (every tick of a running competition and the final
// ranking). One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionUpdateLeaderboardDataEvent : plix::IPlixSignal {};

}  // namespace tapcast::features
