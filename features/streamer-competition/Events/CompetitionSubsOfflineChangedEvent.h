#pragma once
// Offline subscribers were paid for the seconds away. No competition system acts on it: time
// away reaches the competition through its tick timer, which counts the absence.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionSubsOfflineChangedEvent : plix::IPlixSignal {
    float CachedOfflineSecs = 0;
    float GainedOfflineSubs = 0;
};

}  // namespace tapcast::features
