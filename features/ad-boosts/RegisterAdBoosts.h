#pragma once
// The income ad boosts' service, and their systems: the count-down, and the side icons
// with the boost screens, which need the main panels and the screens only the composition
// root can reach.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdBoosts(shell::ServicesRegistry& services);
void RegisterAdBoostsSystems(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {},
                             const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
