#pragma once
// A ranking moved the player to another place (1-based). One frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionPlayerPositionChangedEvent : plix::IPlixSignal {
    std::int32_t PlayerPosition = 0;
};

}  // namespace tapcast::features
