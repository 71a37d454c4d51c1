#pragma once
// Small helpers of the purchases: the saved list of bought products and the product of an
// ad-skip-ticket pack.

#include <vector>

#include "framework/values/SafeEnum.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

class DonateHelper {
public:
    DonateHelper() = delete;

    // A new, empty saved list of purchased products.
    static std::vector<plix::SafeEnum<shell::EDonateId>> CreateDonatesPurchasedList() { return {}; }

    // AdSkipTicket_1 to _4 for packs 0 to 3 (the pack id + 64); any other value throws
    // std::out_of_range naming "adSkipTicketId".
    static shell::EDonateId EAdSkipTicketIdToEDonateId(shell::EAdSkipTicketId adSkipTicketId);
};

}  // namespace tapcast::features
