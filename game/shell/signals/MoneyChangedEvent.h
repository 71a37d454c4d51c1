#pragma once
// Raised by every money change. One-frame; the top panel's money counter reads it, so it
// lives here, below the UI kit.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/ESource.h"

namespace tapcast::shell {

struct MoneyChangedEvent : plix::IPlixSignal {
    float Delta = 0;        // negative when money is spent
    bool IsReward = false;  // the change comes from a reward
    ESource Source = ESource::None;
};

}  // namespace tapcast::shell
