/*
 * Maps a ticket pack to its product by a fixed offset, after a range check that keeps the cast
 * from yielding an unrelated product id.
 */
#include "features/donate/Services/DonateHelper.h"

#include "game/shell/types/ArgumentOutOfRange.h"

namespace tapcast::features {

shell::EDonateId DonateHelper::EAdSkipTicketIdToEDonateId(shell::EAdSkipTicketId adSkipTicketId) {
    const auto value = static_cast<int>(adSkipTicketId);
    if (value < static_cast<int>(shell::EAdSkipTicketId::AdSkipTicket_1) ||
        value > static_cast<int>(shell::EAdSkipTicketId::AdSkipTicket_4))
        shell::ThrowArgumentOutOfRange("adSkipTicketId", value);
    // Pack 2 gives 2 + 64 = 66, which is AdSkipTicket_3.
    return static_cast<shell::EDonateId>(value + static_cast<int>(shell::EDonateId::AdSkipTicket_1));
}

}  // namespace tapcast::features
