#pragma once
// The narrative feature's service, made with the game settings' narrative switches, and its
// systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services);
void RegisterNarrative(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
