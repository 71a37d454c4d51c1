#pragma once

#include "features/tasks/Systems/UiTasksScreenSystem.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The task slots' service, their three systems, the fourteen kind systems and the tasks
// screen's system.
void RegisterTasks(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                   const UiTasksScreenSystem::ScreensAccess& screens);

}  // namespace tapcast::features
