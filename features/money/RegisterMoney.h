#pragma once
// The money feature's service and its two paying systems.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterMoney(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
