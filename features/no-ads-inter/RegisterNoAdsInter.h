#pragma once
// The no-interstitials product's service.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNoAdsInter(shell::ServicesRegistry& services);

}  // namespace tapcast::features
