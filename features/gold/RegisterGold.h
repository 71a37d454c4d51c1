#pragma once
// The gold feature's service and the piggy bank's system.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
