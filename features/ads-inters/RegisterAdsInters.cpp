/*
 * Registers the service with the pacing rules and the system that asks it before each show; the
 * system fetches that service in its own Init.
 */
#include "features/ads-inters/RegisterAdsInters.h"

#include "features/ads-inters/Services/AdsIntersService.h"
#include "features/ads-inters/Systems/AdsIntersSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdsInters(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<AdsIntersService>();
    systems.Register<AdsIntersSystem>("AdsIntersSystem");
}

}  // namespace tapcast::features
