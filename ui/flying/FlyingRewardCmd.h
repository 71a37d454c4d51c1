#pragma once
// Asks the head-up display to fly reward pictures from a screen to their counters. Decoration
// only: the rewards are applied elsewhere. Kept until the collect-reward system deletes it,
// so a command added after that system ran in a frame plays in the next one.

#include <vector>

#include "framework/signals/IPlixSignal.h"
#include "ui/flying/FlyingRewardItem.h"

namespace tapcast::ui {

struct FlyingRewardCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    // One item per reward, in display order.
    std::vector<FlyingRewardItem> RewardAnimationItemsData;
};

}  // namespace tapcast::ui
