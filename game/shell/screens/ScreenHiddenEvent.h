#pragma once
// The screen that was shown was hidden this frame.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::shell {

struct ScreenHiddenEvent : plix::IPlixSignal {
    shell::ScreenType ScreenType;
};

}  // namespace tapcast::shell
