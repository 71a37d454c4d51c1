#pragma once
// Every state the competition service sets; Animate is true only for the start, on which the
// screen scrolls its leaderboard to the player. One frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ECompetitionState.h"

namespace tapcast::features {

struct CompetitionStateChangedEvent : plix::IPlixSignal {
    shell::ECompetitionState State{};
    bool Animate = false;
};

}  // namespace tapcast::features
