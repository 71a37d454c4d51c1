#pragma once
// The screens of the game by type, as the screen manager reaches them. The UI context holds
// one screen per class and implements this.

#include "game/shell/screens/ScreenType.h"
#include "ui/screens/IUiScreen.h"

namespace tapcast::ui {

class IScreensLookup {
public:
    virtual ~IScreensLookup() = default;
    // The screen registered for the type. A type with no screen (the null type too) throws
    // std::out_of_range: commands must only name registered screens.
    virtual IUiScreen& GetScreen(shell::ScreenType type) = 0;
};

}  // namespace tapcast::ui
