#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell {

// The four ad skip ticket packs.
PLIX_ENUM(EAdSkipTicketId, int32_t,
          AdSkipTicket_1 = 0, AdSkipTicket_2 = 1, AdSkipTicket_3 = 2, AdSkipTicket_4 = 3)

}  // namespace tapcast::shell
