#pragma once
// Closes a screen when it is the shown one; kept until the screen manager's next run, like
// the show command.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::shell {

struct ScreenHideCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    shell::ScreenType ScreenType;
};

}  // namespace tapcast::shell
