#pragma once
// Offer the ad-for-equipment raise for this item. At most one a frame. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct AdStuffStartCmd : plix::IPlixSignal {
    shell::EStuffId StuffId{};
};

}  // namespace tapcast::features
