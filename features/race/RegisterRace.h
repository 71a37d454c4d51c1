#pragma once
// The race against a bot: its service and its systems. The popup's and the icon's systems need
// the screens and the main panels, which only the composition root can reach; without them
// they do nothing.

#include "features/race/Systems/UiRaceScreenSystem.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRace(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                  const UiRaceScreenSystem::ScreensAccess& screens = {},
                  const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {});

}  // namespace tapcast::features
