#pragma once
// A screen of the lookup as its class, or null when the scene has none of that type (or the
// one registered is of another class). For systems that stay idle in a scene without their
// screen, where GetScreen would throw.

#include <stdexcept>

#include "game/shell/screens/ScreenType.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::ui {

template <class TScreen>
TScreen* FindScreen(IScreensLookup& lookup) {
    try {
        return dynamic_cast<TScreen*>(&lookup.GetScreen(shell::ScreenType::Of<TScreen>()));
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace tapcast::ui
