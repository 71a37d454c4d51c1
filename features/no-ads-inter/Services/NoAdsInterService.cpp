/*
 * Answers whether the product is on sale from the donates config and whether it is owned from the
 * game model. InitImpl has to run before IsPurchased or SetPurchased, which go straight to the
 * model.
 */
#include "features/no-ads-inter/Services/NoAdsInterService.h"

#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void NoAdsInterService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("NoAdsInterService needs a game model");
    // May be null: a missing donates config simply reads as not on sale.
    _donates = configs.Donates.get();
    _game = &*models.Game;
}

bool NoAdsInterService::IsAvailable() const { return _donates != nullptr && _donates->UseNoAdsInter; }

bool NoAdsInterService::IsPurchased() const { return _game->IsNoAdsInterPurchased; }

void NoAdsInterService::SetPurchased(bool purchased) { _game->IsNoAdsInterPurchased = purchased; }

}  // namespace tapcast::features
