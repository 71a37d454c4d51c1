#pragma once
// The ad-for-equipment offer was taken: the item rose for free to its next tier. One-frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct AdStuffAppliedEvent : plix::IPlixSignal {
    shell::EStuffId StuffId{};
    int LvlBefore = 0;
    int LvlAfter = 0;
};

}  // namespace tapcast::features
