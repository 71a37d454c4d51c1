#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The task slots' service, their three systems and the fourteen kind systems.
void RegisterTasks(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
