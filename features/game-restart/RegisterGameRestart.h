#pragma once
// The game restart: its service, the offer and begin systems of the main group and the
// sequence of the restart group, reaching the screens and the right offers column through
// the accesses the composition root binds.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterGameRestart(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                         const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
