#pragma once
// A rule's progress moved; added for the next frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TriggerProgressChangedEvent : plix::IPlixSignal {
    std::int32_t Token = 0;
    double CurrProgress = 0;
    double TargetProgress = 0;
};

}  // namespace tapcast::features
