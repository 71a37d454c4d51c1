#pragma once
// Levels were added to an item: a purchase, a reward, a free raise or the end of a
// postponement. One-frame; added only by the purchase system.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct StuffPurchasedEvent : plix::IPlixSignal {
    shell::EStuffId Id{};
    int LvlBefore = 0;
    int LvlAfter = 0;  // the level the item really has now

    friend bool operator==(const StuffPurchasedEvent& a, const StuffPurchasedEvent& b) {
        return a.Id == b.Id && a.LvlBefore == b.LvlBefore && a.LvlAfter == b.LvlAfter;
    }
};

}  // namespace tapcast::features
