#pragma once
// The equipment feature's services and systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterStuffs(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
