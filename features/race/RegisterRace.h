#pragma once
// The race against a bot: its service and its three systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRace(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
