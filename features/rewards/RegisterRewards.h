#pragma once
// The rewards feature's service and its application system.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRewards(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// The application system alone, for games whose prizes are all fixed already.
void RegisterRewards(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
