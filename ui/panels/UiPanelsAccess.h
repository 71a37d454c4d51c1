#pragma once
// How the HUD systems reach what lives in layers above the UI kit: the main panels (held by
// the UI context), the screens, and the economy, fireboost, area and narrative services. The
// composition root binds each accessor once the piece behind it exists; RegisterUiPanels
// registers a system only when everything it reads is bound.

#include <functional>

#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {

struct UiMainPanels;

// What the top panel reads of the services, each read when it is needed.
struct UiHudReadings {
    std::function<float()> Money;            // the money balance
    std::function<int()> Gold;               // the gold balance
    std::function<float()> PassiveFull;      // full passive income per second
    std::function<float()> TapFull;          // full tap-and-hold income per second
    std::function<bool()> IsFireboostGoing;  // the fireboost's state is Going
    std::function<float()> AreaProgress;     // the current area's cached progress

    bool IsComplete() const { return Money && Gold && PassiveFull && TapFull && IsFireboostGoing && AreaProgress; }
};

struct UiPanelsAccess {
    using MainPanelsAccess = std::function<const UiMainPanels&(shell::IContextForSystems&)>;
    using ScreensAccess = std::function<IScreensLookup&(shell::IContextForSystems&)>;
    using NarrativeGoingAccess = std::function<std::function<bool()>(shell::IContextForSystems&)>;
    using HudReadingsAccess = std::function<UiHudReadings(shell::IContextForSystems&)>;

    MainPanelsAccess MainPanels;
    // The screens, with the four stuffs screens among them.
    ScreensAccess StuffsScreens;
    // Whether a narrative scene runs now.
    NarrativeGoingAccess IsNarrativeGoing;
    HudReadingsAccess HudReadings;
};

}  // namespace tapcast::ui
