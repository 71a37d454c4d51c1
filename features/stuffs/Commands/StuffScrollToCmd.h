#pragma once
// Scroll the stuffs screen that lists the item to its row (a row's lock icon, the area screen's
// story lock). One-frame: the shown screen follows the first entry for it.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffScrollToCmd : plix::IPlixSignal {
    shell::EStuffId Id{};
};

}  // namespace tapcast::features
