#pragma once
// One item of the running step shows its new visual.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct WorldStuffSwitchStepEvent : plix::IPlixSignal {
    shell::EStuffId Id{};
};

}  // namespace tapcast::features
