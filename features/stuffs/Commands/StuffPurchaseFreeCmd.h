#pragma once
// Raise an item to a level without charge and without postponement; ignored when the item
// already stands there or above. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffPurchaseFreeCmd : plix::IPlixSignal {
    shell::EStuffId Id{};
    int TargetLvl = 0;
};

}  // namespace tapcast::features
