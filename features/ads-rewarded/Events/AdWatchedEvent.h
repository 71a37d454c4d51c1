#pragma once
// A rewarded video of the placement ended with its reward (Interstitial after a shown
// interstitial). Each feature pays its own placement.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdWatchedEvent : plix::IPlixSignal {
    shell::EAdId Id{};
};

}  // namespace tapcast::features
