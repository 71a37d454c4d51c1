#pragma once
// Scrolls the shop's ticket page: to its top, to the gold packs (a ticket pack the gold did not
// pay for) or to the ticket packs. One-frame.

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

PLIX_ENUM(EExtendedShopScroll, int32_t, Top = 0, Golds = 1, AdSkipTickets = 2)

struct DonateShopExtendedAdSkipTicketScrollCmd : plix::IPlixSignal {
    EExtendedShopScroll Target{};
};

}  // namespace tapcast::features
