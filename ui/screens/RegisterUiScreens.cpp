/*
 * Registers a factory for the screen manager, after rejecting an empty accessor at registration
 * instead of at first use.
 */
#include "ui/screens/RegisterUiScreens.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::ui {

void RegisterUiScreens(shell::SystemsRegistry& systems, UiScreensSystem::ScreensLookupAccess screensLookupAccess) {
    if (!screensLookupAccess) throw std::invalid_argument("UiScreensSystem needs a screens lookup");
    // The lambda owns the accessor and copies it into each system, so it can be called repeatedly.
    systems.Register("UiScreensSystem", [access = std::move(screensLookupAccess)] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiScreensSystem>(access));
    });
}

}  // namespace tapcast::ui
