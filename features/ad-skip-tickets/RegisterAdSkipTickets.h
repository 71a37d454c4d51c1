#pragma once
// The ad skip tickets feature's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdSkipTickets(shell::ServicesRegistry& services);

}  // namespace tapcast::features
