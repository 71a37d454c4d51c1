#pragma once
// The purchasing cache of an item changed (what it can buy, its price or a cap). One-frame,
// at most one per item per frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffPurchaseReadyChangedEvent : plix::IPlixSignal {
    shell::EStuffId Id{};
};

}  // namespace tapcast::features
