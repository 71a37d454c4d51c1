#pragma once
// A video request of an item's postponement panel is over, or its ticket was tapped: the
// next reward of that placement shortens this item's postponement. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffDecreaseUpgradeTimerCmd : plix::IPlixSignal {
    shell::EStuffId Id{};
};

}  // namespace tapcast::features
