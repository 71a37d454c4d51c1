#pragma once
// Raised by every gold change. One-frame; the top panel's gold counter reads it, so it lives
// here, below the UI kit.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/ESource.h"

namespace tapcast::shell {

struct GoldChangedEvent : plix::IPlixSignal {
    int Delta = 0;
    ESource Source = ESource::None;
};

}  // namespace tapcast::shell
