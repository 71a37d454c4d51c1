/*
 * Answers questions about supplies by joining the config's prices and values with the saved game's
 * gold, area and records. InitImpl must run first: it completes the saved list and then maps each
 * id to its record. Changes go through that map straight into the game model, so nothing has to be
 * copied back.
 */
#include "features/supplies/Services/SuppliesService.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesHelper.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void SuppliesService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (configs.Supplies == nullptr) throw std::logic_error("SuppliesService needs ConfigSupplies");
    if (!models.Game) throw std::logic_error("SuppliesService needs a game model");
    _config = configs.Supplies.get();
    _game = &*models.Game;
    _isBulkPurchaseMode = false;
    if (_game->Supplies.empty()) _game->Supplies = SuppliesHelper::CreateSuppliesModels();
    // Must come before the mapping below, because appending can reallocate the vector and leave
    // the stored pointers dangling. For the same reason no record may be added or removed
    // afterwards without mapping again.
    SuppliesHelper::AddMissingSupplies(_game->Supplies);
    _byIds.assign(plix::EnumEntries<shell::ESupplyId>().size(), nullptr);
    for (shell::ModelSupply& supply : _game->Supplies) {
        // The first record of an id wins.
        const auto index = static_cast<std::size_t>(supply.Id);
        // A record of an unknown id or a second record of an id is kept in the save, unused.
        if (index < _byIds.size() && _byIds[index] == nullptr) _byIds[index] = &supply;
    }
}

// Const only for the service itself: the returned record is writable and belongs to the game
// model.
shell::ModelSupply& SuppliesService::Supply(shell::ESupplyId id) const {
    const auto index = static_cast<std::size_t>(id);
    if (index >= _byIds.size() || _byIds[index] == nullptr)
        throw std::out_of_range("SuppliesService: no saved supply " + std::to_string(index));
    return *_byIds[index];
}

bool SuppliesService::TryDecreaseCountByOne(shell::ESupplyId id) {
    shell::ModelSupply& supply = Supply(id);
    if (supply.Count == 0) return false;
    supply.Count -= 1;
    return true;
}

bool SuppliesService::TryPopSecsLeft(shell::ESupplyId id, float deltaSecs) {
    shell::ModelSupply& supply = Supply(id);
    const float secs = supply.SecsLeft - deltaSecs;
    supply.SecsLeft = secs > 0 ? secs : 0;
    // Also true for a supply that was not running, so callers must ask only about running ones.
    // With 0.4 seconds left and a step of 1, the rest becomes 0 and the result is true.
    return !(secs > 0);
}

bool SuppliesService::IsAnyGoing() const {
    for (const shell::ModelSupply& supply : _game->Supplies)
        if (supply.SecsLeft > 0) return true;
    return false;
}

int SuppliesService::IdsCount() const { return _config->Count(); }

int SuppliesService::GetSingleCost(shell::ESupplyId id) const { return _config->Get(id).CostSingle; }
int SuppliesService::GetBulkCost(shell::ESupplyId id) const { return _config->Get(id).CostBulk; }

// Gold equal to the price is enough.
bool SuppliesService::IsPurchaseSingleReady(shell::ESupplyId id) const { return _game->Gold >= GetSingleCost(id); }
bool SuppliesService::IsPurchaseBulkReady(shell::ESupplyId id) const { return _game->Gold >= GetBulkCost(id); }
bool SuppliesService::IsPurchaseCurrentReady(shell::ESupplyId id) const { return _game->Gold >= GetCurrentCost(id); }

int SuppliesService::GetPurchaseReadyCount() const {
    int count = 0;
    // Treats each config position as an id, which holds because the config is loaded in id order.
    for (int i = 0; i < _config->Count(); ++i)
        if (IsPurchaseSingleReady(static_cast<shell::ESupplyId>(i))) ++count;
    return count;
}

float SuppliesService::GetValueForShop(shell::ESupplyId id) const {
    const ConfigSupply& supply = _config->Get(id);
    // With Value 0.1, a step of 0.05 and area index 3 the result is 0.25; at area index 0 it is
    // the plain Value.
    return supply.Value + supply.ValueStepPerArea * static_cast<float>(_game->Area);
}

float SuppliesService::GetValueForAd(shell::ESupplyId id, float rewindValue, float rewindValueStepPerArea) const {
    // Only Rewind0 is priced by the offer; for other ids both rewind arguments are ignored.
    if (id == shell::ESupplyId::Rewind0) return rewindValue + rewindValueStepPerArea * static_cast<float>(_game->Area);
    return GetValueForShop(id);
}

float SuppliesService::GetDurationForShop(shell::ESupplyId id) const { return _config->Get(id).DurationSecs; }

}  // namespace tapcast::features
