#pragma once
// One ad skip ticket was spent in place of the placement's video.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdId.h"

namespace tapcast::features {

struct AdSkipTicketUsedEvent : plix::IPlixSignal {
    shell::EAdId Id{};
};

}  // namespace tapcast::features
