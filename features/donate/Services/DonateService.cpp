#include "features/donate/Services/DonateService.h"

#include <stdexcept>

#include "game/shell/models/ModelGame.h"

namespace tapcast::features {

void DonateService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("DonateService needs a game model");
    _modelGame = &*models.Game;
}

double DonateService::DonatedUsdTotal() const { return _modelGame->DonatedUsdTotal; }

}  // namespace tapcast::features
