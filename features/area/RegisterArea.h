#pragma once
// The areas feature's services and systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterArea(shell::ServicesRegistry& services);
void RegisterArea(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
