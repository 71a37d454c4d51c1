#pragma once
// The fireboost feature's service and systems. Its HUD systems need the main panels, which
// only the composition root can reach; they are registered when that access is given. The
// offer screen's system needs the screens; without them it does nothing.

#include "features/fireboost/Systems/UiFireboostScreenSystem.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services);
void RegisterFireboost(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {},
                       const UiFireboostScreenSystem::ScreensAccess& screens = {});

}  // namespace tapcast::features
