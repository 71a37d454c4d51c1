#pragma once
// One-frame: a money bubble was missed: not tapped in time, or met by a screen or a narrative scene.

#include "features/money-bubble/Events/EBubbleType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct MoneyBubbleMissEvent : plix::IPlixSignal {
    EBubbleType BubbleType{};
};

}  // namespace tapcast::features
