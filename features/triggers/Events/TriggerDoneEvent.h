#pragma once
// A rule settled; added for the next frame, when the rule has already left its list unless
// it was created manual-only.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TriggerDoneEvent : plix::IPlixSignal {
    std::int32_t Token = 0;
    bool IsSucceed = false;
};

}  // namespace tapcast::features
