#pragma once
// A switch step began. Id is never filled; readers use only the event's presence.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

struct WorldStuffSwitchStepStartedEvent : plix::IPlixSignal {
    shell::EStuffId Id{};
};

}  // namespace tapcast::features
