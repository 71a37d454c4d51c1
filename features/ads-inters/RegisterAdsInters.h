#pragma once
// The interstitial pacing: its rules' service and the system that shows an interstitial when a busy screen closes.

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdsInters(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);

}  // namespace tapcast::features
