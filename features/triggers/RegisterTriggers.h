#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterTriggers(shell::ServicesRegistry& services);
// The service and the ten kind systems.
void RegisterTriggers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
