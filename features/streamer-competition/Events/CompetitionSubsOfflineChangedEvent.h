#pragma once
// Offline subscribers were paid for the seconds away; the competition advances its bots by
// the same seconds.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionSubsOfflineChangedEvent : plix::IPlixSignal {
    float CachedOfflineSecs = 0;
    float GainedOfflineSubs = 0;
};

}  // namespace tapcast::features
