#pragma once
// The supplies feature's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSupplies(shell::ServicesRegistry& services);

}  // namespace tapcast::features
