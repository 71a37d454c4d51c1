#pragma once
// The tutorial's ways into the UI context: the overlay, the hold hint, the screen locker and
// the screens by type. The composition root fills them from the context's UI; each throws
// when the scene has not set its piece.

#include <functional>

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {
class IScreensLookup;
class UiScreenLocker;
}  // namespace tapcast::ui

namespace tapcast::features {

class UiHoldHint;
class UiTutorialOverlay;

struct UiTutorialAccess {
    std::function<UiTutorialOverlay&(shell::IContextForSystems&)> TutorialOverlay;
    std::function<UiHoldHint&(shell::IContextForSystems&)> HoldHint;
    std::function<ui::UiScreenLocker&(shell::IContextForSystems&)> ScreenLocker;
    std::function<ui::IScreensLookup&(shell::IContextForSystems&)> Screens;
};

}  // namespace tapcast::features
