#pragma once
// One-frame: the player confirmed the age gate.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct PrivacyPolicyAcceptCmd : plix::IPlixSignal {
    std::int32_t Age = 0;  // the age typed; -1 when the typed text is not a number
};

}  // namespace tapcast::features
