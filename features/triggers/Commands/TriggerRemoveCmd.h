#pragma once
// Stops the rule of a token. Kept until the kind system holding the token takes it; one
// whose token is neither live nor waiting to be created is dropped.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct TriggerRemoveCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    std::int32_t Token = 0;
};

}  // namespace tapcast::features
