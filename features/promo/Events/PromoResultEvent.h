#pragma once

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

// The promo screen was answered: accepted (its link opened) or declined.
struct PromoResultEvent : plix::IPlixSignal {
    bool IsAccepted = false;
};

}  // namespace tapcast::features
