#include "features/ad-boosts/Services/AdBoostsService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void AdBoostsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("AdBoostsService needs a game model");
    _game = &*models.Game;
}

bool AdBoostsService::IsPassiveBoostGoing() const { return _game->AdPassiveBoostSecsLeft > 0; }
bool AdBoostsService::IsTapBoostGoing() const { return _game->AdTapBoostSecsLeft > 0; }
float AdBoostsService::PassiveBoostSecsLeft() const { return _game->AdPassiveBoostSecsLeft; }

}  // namespace tapcast::features
