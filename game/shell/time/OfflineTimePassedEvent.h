#pragma once

#include "framework/signals/IPlixSignal.h"

namespace tapcast::shell {

// Seconds the player spent away, summed over one batch of measured absences. QA tools add
// it too, to skip time.
struct OfflineTimePassedEvent : plix::IPlixSignal {
    float Secs = 0;
};

}  // namespace tapcast::shell
