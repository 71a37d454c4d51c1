#pragma once

#include "features/tasks/Systems/UiTasksScreenSystem.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The task slots' service, their three systems, the fourteen kind systems and the tasks
// screen's and the HUD panel's systems.
void RegisterTasks(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                   const UiTasksScreenSystem::ScreensAccess& screens,
                   const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features
