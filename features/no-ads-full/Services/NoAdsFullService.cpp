#include "features/no-ads-full/Services/NoAdsFullService.h"

#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::features {

void NoAdsFullService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("NoAdsFullService needs a game model");
    _donates = configs.Donates.get();
    _game = &*models.Game;
}

bool NoAdsFullService::IsAvailable() const { return _donates != nullptr && _donates->UseNoAdsFull; }

bool NoAdsFullService::IsPurchased() const { return _game->IsNoAdsFullPurchased; }

}  // namespace tapcast::features
