#pragma once
// The multi-reward video offer: its service and the system of its rules, and the bottom-panel
// button and screen systems, which need the main panels and the screens only the composition
// root can reach.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdMultiRv(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {},
                       const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
