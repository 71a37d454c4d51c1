#pragma once
// An open short offer was closed by a remove command. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::features {

struct ShortOfferRemovedEvent : plix::IPlixSignal {
    shell::EOfferId Id{};
};

}  // namespace tapcast::features
