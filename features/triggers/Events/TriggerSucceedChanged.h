#pragma once
// A rule's comparison result changed; added for the next frame. PrevSucceed is empty at
// the rule's first evaluation. The composites count their nested rules from it.

#include <cstdint>
#include <optional>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TriggerSucceedChanged : plix::IPlixSignal {
    std::int32_t Token = 0;
    bool IsSucceed = false;
    std::optional<bool> PrevSucceed;
};

}  // namespace tapcast::features
