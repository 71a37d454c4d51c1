#pragma once
// One-frame: a money bubble was spawned.

#include "features/money-bubble/Events/EBubbleType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct MoneyBubbleSpawnEvent : plix::IPlixSignal {
    EBubbleType BubbleType{};
};

}  // namespace tapcast::features
