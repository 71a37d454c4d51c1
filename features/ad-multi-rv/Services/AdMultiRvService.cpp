#include "features/ad-multi-rv/Services/AdMultiRvService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void AdMultiRvService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("AdMultiRvService needs a game model");
    _game = &*models.Game;
    if (!_game->AdMultiRv) _game->AdMultiRv.emplace();
}

float AdMultiRvService::RefreshCooldown() const { return _game->AdMultiRv->RefreshCooldown; }

}  // namespace tapcast::features
