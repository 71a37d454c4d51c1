#pragma once
// Asks for a rewarded video of the placement. The callback, when given, is called once the
// request is over: the video closed, it was refused, or another request was running.

#include <functional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdRewardedStartCmd : plix::IPlixSignal {
    shell::EAdId Id{};
    std::function<void()> CbVisualLoadingEnd;
};

}  // namespace tapcast::features
