#pragma once
// Buy levels of an item. A paid purchase buys what the purchasing state offers (LvlCount is
// not read); a gift (isIAPPurchase) adds LvlCount levels without charge. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffPurchaseCmd : plix::IPlixSignal {
    shell::EStuffId Id{};
    int LvlCount = 0;
    bool isIAPPurchase = false;
};

}  // namespace tapcast::features
