#pragma once
// Opens a screen; the only way a screen opens. Kept until the screen manager's next run,
// which deletes every show command whether it honoured it or not, so a command added after
// the manager ran in a frame still counts in the next frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/CombinedData.h"

namespace tapcast::shell {

struct ScreenShowCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    shell::ScreenType ScreenType;
    // Handed on to the shown event for the systems that fill the screen.
    CombinedData Data;
    // Counts only while no screen is shown.
    bool OnlyIfNothingShown = false;
};

}  // namespace tapcast::shell
