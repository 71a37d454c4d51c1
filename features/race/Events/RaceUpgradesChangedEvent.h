#pragma once
// A side of the race scored; both counts after the change. One frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct RaceUpgradesChangedEvent : plix::IPlixSignal {
    std::int32_t PlayerUpgrades = 0;
    std::int32_t BotUpgrades = 0;
};

}  // namespace tapcast::features
