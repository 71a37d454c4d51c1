/*
 * Keeps the purchase record both in the saved game model and in a typed list in memory. InitImpl
 * binds the model and rebuilds the list, so it has to run before a purchase is added or the total
 * is read. AddPurchasedDonate writes to both, which lets lookups see a purchase at once.
 */
#include "features/donate/Services/DonateService.h"

#include <algorithm>
#include <stdexcept>

#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void DonateService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("DonateService needs a game model");
    _configDonatesProducts = configs.DonatesProducts.get();
    _modelGame = &*models.Game;
    _purchasedDonates.clear();
    for (const auto& saved : _modelGame->DonatesPurchased)
        if (saved.IsValid()) _purchasedDonates.push_back(saved.Val());
}

void DonateService::AddPurchasedDonate(shell::EDonateId id) {
    // Repeats are kept: buying a 0.99 product twice adds two entries and 1.98 to the total.
    _purchasedDonates.push_back(id);
    _modelGame->DonatesPurchased.emplace_back(id);
    double price = 0;
    // A null product config is treated like a missing price: the purchase stays recorded and the
    // total is unchanged.
    if (_configDonatesProducts != nullptr && _configDonatesProducts->TryGetFallbackPriceUsd(id, price))
        _modelGame->DonatedUsdTotal += price;
    else
        plix::PlixLogger::Err(plix::ELogTag::Donates, "no fallback price for {}", plix::EnumToString(id));
}

bool DonateService::IsPurchasedAtLeastOnce(shell::EDonateId id) const {
    return std::find(_purchasedDonates.begin(), _purchasedDonates.end(), id) != _purchasedDonates.end();
}

double DonateService::DonatedUsdTotal() const { return _modelGame->DonatedUsdTotal; }

}  // namespace tapcast::features
