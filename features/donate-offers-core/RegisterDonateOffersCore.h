#pragma once

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::features {

// The purchase offers' state: the offers service.
void RegisterDonateOffersCore(shell::ServicesRegistry& services);

}  // namespace tapcast::features
