#pragma once
// The upgrades feature's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterUpgrades(shell::ServicesRegistry& services);

}  // namespace tapcast::features
