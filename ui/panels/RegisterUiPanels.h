#pragma once

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::ui {

// The HUD systems, each registered once what it reads is bound: the collect-reward system
// with the main panels alone, the main-panels system with the narrative state too, the top
// panel system with the services' readings, the bottom panel system with the stuffs screens.
// Throws std::invalid_argument without the main panels.
void RegisterUiPanels(shell::SystemsRegistry& systems, const UiPanelsAccess& access);

}  // namespace tapcast::ui
