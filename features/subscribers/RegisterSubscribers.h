#pragma once
// The subscribers feature's service and its tick, stage and stage reward systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// The service alone, for scenes that read or change the count without the stage systems.
void RegisterSubscribers(shell::ServicesRegistry& services);

}  // namespace tapcast::features
