#pragma once
// A buy button asks for a purchase of its product. The callback ends the button's loading
// look when the purchase ends or is not started; it may be empty.

#include <functional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

struct DonateRequestCmd : plix::IPlixSignal {
    shell::EDonateId Id{};
    std::function<void()> CbVisualLoadingEnd;
};

}  // namespace tapcast::features
