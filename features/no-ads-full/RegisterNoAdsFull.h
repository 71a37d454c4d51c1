#pragma once
// The no-ads-full product's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNoAdsFull(shell::ServicesRegistry& services);

}  // namespace tapcast::features
