#pragma once
// The fireboost feature's service and systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services);
void RegisterFireboost(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
