#pragma once
// Added by the purchase flow for each successful purchase that is not a restored one. The
// shell's backup saves read it (a backup follows a purchase soon), so it lives here.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::shell {

struct DonateDoneEvent : plix::IPlixSignal {
    EDonateId Id{};
};

}  // namespace tapcast::shell
