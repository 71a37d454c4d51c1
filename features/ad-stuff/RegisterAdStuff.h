#pragma once
// The ad-for-equipment offer's service and its systems: the start conditions, the states
// with their time-out and cool-down, and the free raise.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdStuff(shell::ServicesRegistry& services);
void RegisterAdStuffSystems(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
