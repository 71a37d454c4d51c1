#pragma once
// How a purchase went: begun, cancelled, failed or done (a new purchase, not a restored one).

#include <cstdint>

#include "framework/signals/IPlixSignal.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

PLIX_ENUM(EDonateStatus, int32_t, Begin = 0, Canceled = 1, Failed = 2, Done = 3)

struct DonateStatusEvent : plix::IPlixSignal {
    using EStatus = EDonateStatus;
    shell::EDonateId Id{};
    EStatus Status = EStatus::Begin;
};

}  // namespace tapcast::features
