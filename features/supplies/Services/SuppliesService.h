#pragma once
// The supplies: the saved inventory and running seconds of each, the bulk buying mode (not
// saved: off at every start) and the prices in gold.

#include <string_view>
#include <vector>

#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/ModelSupply.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigSupplies;

class SuppliesService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "SuppliesService";

    // Every operation by id throws std::out_of_range for an id without a saved record.
    bool IsGoing(shell::ESupplyId id) const { return Supply(id).SecsLeft > 0; }
    float GetSecsLeft(shell::ESupplyId id) const { return Supply(id).SecsLeft; }
    int GetCount(shell::ESupplyId id) const { return Supply(id).Count; }
    void AddCount(shell::ESupplyId id, int count) { Supply(id).Count += count; }
    bool TryDecreaseCountByOne(shell::ESupplyId id);
    // A running boost is extended.
    void StartOrContinueGoing(shell::ESupplyId id, float duration) { Supply(id).SecsLeft += duration; }
    // Never below 0; true when the boost ended with this step.
    bool TryPopSecsLeft(shell::ESupplyId id, float deltaSecs);
    bool IsAnyGoing() const;
    int IdsCount() const;

    bool IsBulkPurchaseMode() const { return _isBulkPurchaseMode; }
    void SetBulkPurchaseMode(bool value) { _isBulkPurchaseMode = value; }

    int GetSingleCost(shell::ESupplyId id) const;
    int GetBulkCost(shell::ESupplyId id) const;
    int GetCurrentCost(shell::ESupplyId id) const { return _isBulkPurchaseMode ? GetBulkCost(id) : GetSingleCost(id); }
    bool IsPurchaseSingleReady(shell::ESupplyId id) const;
    bool IsPurchaseBulkReady(shell::ESupplyId id) const;
    bool IsPurchaseCurrentReady(shell::ESupplyId id) const;
    // Counted at single prices whatever the bulk mode.
    int GetPurchaseReadyCount() const;
    // Value grown by its step once per area index.
    float GetValueForShop(shell::ESupplyId id) const;
    // For Rewind0 the ad offer's own value and step; the shop value for the others.
    float GetValueForAd(shell::ESupplyId id, float rewindValue, float rewindValueStepPerArea) const;
    float GetDurationForShop(shell::ESupplyId id) const;

protected:
    // Creates the saved records when there are none and maps them by id.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelSupply& Supply(shell::ESupplyId id) const;

    const ConfigSupplies* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    std::vector<shell::ModelSupply*> _byIds;  // index = id; null where the save has no record
    bool _isBulkPurchaseMode = false;
};

}  // namespace tapcast::features
