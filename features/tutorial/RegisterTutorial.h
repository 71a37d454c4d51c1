#pragma once
// The tutorial feature's service and systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterTutorial(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
