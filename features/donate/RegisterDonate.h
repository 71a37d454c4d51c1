#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}

namespace tapcast::features {

// The purchases service and the purchase flow's system.
void RegisterDonate(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
