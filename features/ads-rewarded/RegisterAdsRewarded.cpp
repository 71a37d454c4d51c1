/*
 * Registers the system that turns rewarded start commands into videos, with no service beside it.
 */
#include "features/ads-rewarded/RegisterAdsRewarded.h"

#include "features/ads-rewarded/Systems/AdsRewardedSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterAdsRewarded(shell::SystemsRegistry& systems) { systems.Register<AdsRewardedSystem>("AdsRewardedSystem"); }

}  // namespace tapcast::features
