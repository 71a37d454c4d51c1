#pragma once
// The game statistics' service and its ads system.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterGameStats(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
