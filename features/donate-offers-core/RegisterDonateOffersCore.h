#pragma once

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The active offers' service and the nine systems of the offers' life cycle.
void RegisterDonateOffersCore(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
