#pragma once
// A tap on one of the bottom panel's stuffs toggles: open its type's screen, or close it when
// it is shown. One-frame; only the first of a frame is followed.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EStuffType.h"

namespace tapcast::features {

struct BotPanelStuffToggleTapCmd : plix::IPlixSignal {
    shell::EStuffType Type{};
};

}  // namespace tapcast::features
