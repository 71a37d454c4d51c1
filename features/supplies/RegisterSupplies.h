#pragma once
// The supplies feature's service and systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSupplies(shell::ServicesRegistry& services);
void RegisterSupplies(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
