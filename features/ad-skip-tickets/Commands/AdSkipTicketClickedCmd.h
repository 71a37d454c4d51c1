#pragma once
// An ad button in its ticket look was tapped: spend one ticket in place of the placement's
// video. The callback, when given, lets the button refresh its look afterwards.

#include <functional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdSkipTicketClickedCmd : plix::IPlixSignal {
    shell::EAdId Id{};
    std::function<void()> CbVisualUpdateButtonState;
};

}  // namespace tapcast::features
