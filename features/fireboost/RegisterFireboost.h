#pragma once
// The fireboost feature's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services);

}  // namespace tapcast::features
