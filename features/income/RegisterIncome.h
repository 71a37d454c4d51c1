#pragma once
// The income chain's service and system.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterIncome(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
