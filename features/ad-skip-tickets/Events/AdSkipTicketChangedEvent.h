#pragma once
// The ad skip ticket balance changed. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/ESource.h"

namespace tapcast::features {

struct AdSkipTicketChangedEvent : plix::IPlixSignal {
    int Delta = 0;
    shell::ESource Source = shell::ESource::None;
};

}  // namespace tapcast::features
