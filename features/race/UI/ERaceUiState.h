#pragma once
// The race screen's view of a race state: its phase layout.

#include <cstdint>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/ERaceState.h"

namespace tapcast::features {

PLIX_ENUM(ERaceUiState, int32_t,
          Start = 0, ActiveRace = 1, Win = 2, Lose = 3)

// ActiveRace, Win and Lose show as themselves; every other state (an offer, a cooldown, no
// race yet) in the Start layout.
inline ERaceUiState ConvertERaceStateToERaceUiState(shell::ERaceState state) {
    switch (state) {
        case shell::ERaceState::ActiveRace: return ERaceUiState::ActiveRace;
        case shell::ERaceState::Win: return ERaceUiState::Win;
        case shell::ERaceState::Lose: return ERaceUiState::Lose;
        default: return ERaceUiState::Start;
    }
}

}  // namespace tapcast::features
