#pragma once
// The income ad boosts' service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdBoosts(shell::ServicesRegistry& services);

}  // namespace tapcast::features
