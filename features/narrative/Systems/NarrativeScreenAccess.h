#pragma once
// How the narrative systems reach the narrative screen: through the screens of the running
// scene (the UI context), handed in at registration. A build without the screen gets none.

#include <functional>

#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class UiNarrativeScreen;

using NarrativeScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

// The narrative screen of the scene; throws std::logic_error when the access gives none or
// the scene has no narrative screen, as a scene that plays stories must have one.
UiNarrativeScreen& RequireNarrativeScreen(const NarrativeScreensAccess& access, shell::IContextForSystems& context,
                                          const char* who);

// The engine's frame time: the same value for every read within one frame.
double NarrativeNow();

}  // namespace tapcast::features
