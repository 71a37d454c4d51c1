#include "features/ad-offers-core/RegisterAdOffersCore.h"

#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterAdOffersCore(shell::SystemsRegistry& systems) { systems.Register<AdOffersRewardSystem>("AdOffersRewardSystem"); }

}  // namespace tapcast::features
