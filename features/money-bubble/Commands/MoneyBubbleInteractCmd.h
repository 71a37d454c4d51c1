#pragma once
// One-frame: the player tapped the money bubble on screen.

#include "features/money-bubble/Events/EBubbleType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct MoneyBubbleInteractCmd : plix::IPlixSignal {
    EBubbleType BubbleType{};
};

}  // namespace tapcast::features
