#pragma once
// The subscriber count changed. One-frame; its readers only ask whether one came.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SubsChangedEvent : plix::IPlixSignal {
    float delta = 0;  // the change of the count
};

}  // namespace tapcast::features
