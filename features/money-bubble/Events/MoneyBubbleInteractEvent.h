#pragma once
// One-frame: a bubble was caught, with the reward it pays (a regular one) or offers on the
// golden bubble screen (a golden one).

#include <memory>

#include "features/money-bubble/Events/EBubbleType.h"
#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::features {

struct MoneyBubbleInteractEvent : plix::IPlixSignal {
    EBubbleType BubbleType{};
    std::shared_ptr<shell::RewardBase> Reward;
};

}  // namespace tapcast::features
