#pragma once

#include "ui/screens/UiScreensSystem.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::ui {

// The screen manager system, for every group that lists it. The composition root passes
// how to find the screens in the context (its UI context implements IScreensLookup).
void RegisterUiScreens(shell::SystemsRegistry& systems, UiScreensSystem::ScreensLookupAccess screensLookupAccess);

}  // namespace tapcast::ui
