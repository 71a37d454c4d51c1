#pragma once
// The rewards feature's systems.

namespace tapcast::shell {
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterRewards(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
