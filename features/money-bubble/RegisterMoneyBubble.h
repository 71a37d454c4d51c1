#pragma once

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The money bubble service and cycle; with the main panels and the screens bound, also the
// widgets' system (UiMoneyBubbleSystem).
void RegisterMoneyBubble(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                         const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
