#pragma once
// Buy the shop's ticket pack of this id for gold. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EAdSkipTicketId.h"

namespace tapcast::features {

struct AdSkipTicketPurchaseCmd : plix::IPlixSignal {
    shell::EAdSkipTicketId Id{};
};

}  // namespace tapcast::features
