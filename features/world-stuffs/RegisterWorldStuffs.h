#pragma once
// The world's equipment switch system.

namespace tapcast::shell {
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterWorldStuffs(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
