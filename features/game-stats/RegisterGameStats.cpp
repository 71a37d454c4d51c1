/*
 * Registers the service that stamps the ad time and the system that calls it. The system looks the
 * service up in its Init, so it needs both registrations.
 */
#include "features/game-stats/RegisterGameStats.h"

#include "features/game-stats/Services/GameStatsService.h"
#include "features/game-stats/Systems/GameStatsAdsSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterGameStats(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<GameStatsService>();
    systems.Register<GameStatsAdsSystem>("GameStatsAdsSystem");
}

}  // namespace tapcast::features
