#pragma once
// The subscribers feature's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSubscribers(shell::ServicesRegistry& services);

}  // namespace tapcast::features
