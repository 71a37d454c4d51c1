#pragma once

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

// The rewarded-video runner over the ads module.
void RegisterAdsRewarded(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
