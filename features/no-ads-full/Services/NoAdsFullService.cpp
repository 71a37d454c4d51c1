/*
 * Reads and writes the offer's state directly in the game model and keeps no copy, so the systems
 * that share this service see each change at once. InitImpl must run before the accessors, which
 * dereference the model pointer unchecked.
 */
#include "features/no-ads-full/Services/NoAdsFullService.h"

#include <algorithm>
#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void NoAdsFullService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    // A missing model stops the start here; missing donate settings do not, and IsAvailable then
    // answers false.
    if (!models.Game) throw std::logic_error("NoAdsFullService needs a game model");
    _donates = configs.Donates.get();
    _game = &*models.Game;
}

bool NoAdsFullService::IsAvailable() const { return _donates != nullptr && _donates->UseNoAdsFull; }

bool NoAdsFullService::IsPurchased() const { return _game->IsNoAdsFullPurchased; }
void NoAdsFullService::SetPurchased(bool purchased) { _game->IsNoAdsFullPurchased = purchased; }

bool NoAdsFullService::IsShown() const { return _game->IsNoAdsFullShown; }
void NoAdsFullService::SetShown(bool shown) { _game->IsNoAdsFullShown = shown; }

bool NoAdsFullService::IsDiscountPrice() const { return _game->IsNoAdsFullDiscountPrice; }
void NoAdsFullService::SetDiscountPrice(bool isDiscount) { _game->IsNoAdsFullDiscountPrice = isDiscount; }

float NoAdsFullService::SecsLeft() const { return _game->NoAdsFullOfferSecsLeft; }
void NoAdsFullService::SetSecsLeft(float secs) { _game->NoAdsFullOfferSecsLeft = secs; }

// With 5 seconds left, taking 2 leaves 3 and returns false; taking 10 leaves 0 and returns true,
// and the extra 5 are dropped. At 0 it keeps returning true until a new duration is set.
bool NoAdsFullService::TryPopSecs(float secs) {
    _game->NoAdsFullOfferSecsLeft = std::max(0.0f, _game->NoAdsFullOfferSecsLeft - secs);
    return _game->NoAdsFullOfferSecsLeft <= 0;
}

}  // namespace tapcast::features
