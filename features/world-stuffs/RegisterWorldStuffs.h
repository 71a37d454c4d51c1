#pragma once
// The world's equipment switch and the next-area preload systems.

namespace tapcast::shell {
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterWorldStuffs(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
