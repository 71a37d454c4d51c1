/*
 * Passes watched-ad events on to the statistics service, which Init has to look up before the
 * first Run.
 */
#include "features/game-stats/Systems/GameStatsAdsSystem.h"

#include "features/game-stats/Services/GameStatsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void GameStatsAdsSystem::Init(plix::IPlixSystemsInitData& initData) {
    _gameStatsService = &shell::AsContextForSystems(initData).Services().Get<GameStatsService>();
}

void GameStatsAdsSystem::Run() {
    // The event's content is not used, only its presence; with several in one run the last stamp
    // stands.
    for (const AdWatchedEvent& e : _adWatchedEvent) {
        (void)e;
        _gameStatsService->ReportAdWatched();
    }
}

}  // namespace tapcast::features
