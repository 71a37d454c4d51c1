#pragma once
// One-frame: the player caught a money bubble.

#include "features/money-bubble/Events/EBubbleType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct MoneyBubbleCatchEvent : plix::IPlixSignal {
    EBubbleType BubbleType{};
};

}  // namespace tapcast::features
