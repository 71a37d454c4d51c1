#pragma once
// Every state the race service sets, also when it stays the same; Animate asks the screen to
// show the change animated (a start and a decision). One frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/ERaceState.h"

namespace tapcast::features {

struct RaceStateChangedEvent : plix::IPlixSignal {
    shell::ERaceState State{};
    bool Animate = false;
};

}  // namespace tapcast::features
