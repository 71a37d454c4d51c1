#pragma once
// The areas feature's services and systems. The UI systems (the area screen, the top panel's
// area button, the reward screen) are registered only where the screens or the panels can be
// reached.

#include "features/area/Systems/AreaScreensAccess.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterArea(shell::ServicesRegistry& services);
void RegisterArea(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                  const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {}, const AreaScreensAccess& screens = {});

}  // namespace tapcast::features
