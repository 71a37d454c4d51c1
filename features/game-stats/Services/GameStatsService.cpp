/*
 * Reads and writes the ad time directly in the game model and holds no copy of its own.
 */
#include "features/game-stats/Services/GameStatsService.h"

#include <stdexcept>

#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void GameStatsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("GameStatsService needs a game model");
    // Points at the model inside the optional, hence the check for an empty one first.
    _modelGame = &*models.Game;
}

// A later ad overwrites the earlier time.
void GameStatsService::ReportAdWatched() { _modelGame->LastAdGameTime = static_cast<float>(_modelGame->GameSecsFromGameStart); }

float GameStatsService::LastAdGameTime() const { return _modelGame->LastAdGameTime; }

}  // namespace tapcast::features
