#pragma once
// A side or bottom-panel icon was tapped. One-frame; added by the icon's click, read by the
// feature that owns the id (EventExtensions::IsTapped asks a pool of these).

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EIconId.h"

namespace tapcast::ui {

struct IconTappedEvent : plix::IPlixSignal {
    shell::EIconId Id = shell::EIconId::Gift;
};

}  // namespace tapcast::ui
