#pragma once
// Added by the world's equipment switch system when a run of visual switches ends. The
// shell's start-up switch reads it (the first one lets screens open), so it lives here.

#include <optional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {

struct WorldStuffSwitchEndedEvent : plix::IPlixSignal {
    // The last item switched in the run that the main character reacts to, if any.
    std::optional<EStuffId> LastIdWithReact;
};

}  // namespace tapcast::shell
