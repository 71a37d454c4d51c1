#pragma once
// The screen was shown this frame; Data is the show command's.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/CombinedData.h"

namespace tapcast::shell {

struct ScreenShownEvent : plix::IPlixSignal {
    shell::ScreenType ScreenType;
    CombinedData Data;
};

}  // namespace tapcast::shell
