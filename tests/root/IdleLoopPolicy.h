#pragma once
// Choices of the players that the playthroughs simulate.

#include <optional>

#include "game/shell/types/EStuffId.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {

// The cheapest step the purchasing state allows now, if any (an unlock, its whole first tier,
// counts as one step).
inline std::optional<shell::EStuffId> CheapestStuffStep(IdleLoopHarness& game) { return game.CheapestAffordableStep(); }

}  // namespace tapcast::root::test
