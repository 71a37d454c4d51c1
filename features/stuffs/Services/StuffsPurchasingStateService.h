#pragma once
// How far the player could buy each item now: one cache per item with its caps (tier,
// area, weakest neighbour of its type, coming narrative lock, MaxLvl) and the highest level
// the money held reaches within them. Refreshed by the purchasing-state system on money,
// level, area, narrative and price-factor changes; read by purchases and the screens.

#include <array>
#include <string_view>

#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/EStuffPurchasingState.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/ArgumentOutOfRange.h"
#include "game/shell/types/EStuffId.h"
#include "game/shell/types/EStuffType.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdStuffService;
class ConfigArea;
class NarrativeService;
class StuffsCostService;
class StuffsService;

class StuffsPurchasingStateService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StuffsPurchasingStateService";
    static constexpr int kIds = shell::StuffIdAndTypeExt::IdsCount;

    struct Cache {
        int MaxLvl = 0;         // highest level reachable now within the caps; the level when none
        float MaxCost = 0;      // price from the level to MaxLvl
        float MaxNextCost = 0;  // price to one above MaxLvl when money stopped the walk, else MaxCost
        int MaxTierLvl = 0;
        int MaxAreaLvl = 0;
        int MaxNeighborsLvl = 0;
        int MaxNarrativeLvl = 0;
        int PrevHash = 0;
    };

    StuffPurchasingStateDTO GetStuffPurchasingState(shell::EStuffId id);
    bool IsPurchaseReady(shell::EStuffId id) const;
    int GetPurchasableLevelsCount(shell::EStuffId id) const;
    bool IsPurchaseToLvlReady(shell::EStuffId id, int lvl) const { return CacheOf(id).MaxLvl >= lvl; }
    bool IsAnyPurchasable() const;
    bool IsBulkMode() const;
    void SwitchBulkMode(plix::PlixSignal<StuffsBulkModeSwitchedEvent>& switched);

    void ForceUpdateState(shell::EStuffId id);
    void ForceUpdateAllStates();
    void UpdateAllStatesOnStuffPurchased(shell::EStuffId id);
    // True when the money left the cached window and the money part was recomputed.
    bool UpdateStateOnMoneyChanged(shell::EStuffId id);
    void StartRecordChanges();
    // One flag per item: its cache changed since StartRecordChanges. The array is reused.
    const std::array<bool, kIds>& EndRecordChanges();

    // An id outside the items (a command's bad value) throws before anything is read or written.
    const Cache& CacheOf(shell::EStuffId id) const { return _cachesByIds[Index(id)]; }
    static int Hash(const Cache& cache);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    Cache& MutableCache(shell::EStuffId id) { return _cachesByIds[Index(id)]; }
    static std::size_t Index(shell::EStuffId id) {
        const auto i = static_cast<long long>(id);
        if (i < 0 || i >= static_cast<long long>(kIds)) shell::ThrowArgumentOutOfRange("stuff", i);
        return static_cast<std::size_t>(i);
    }
    void UpdateCacheTier(shell::EStuffId id);
    void UpdateCacheArea(shell::EStuffId id);
    void UpdateCacheNarrative(shell::EStuffId id);
    void UpdateCachesNeighbors(shell::EStuffType type);
    void UpdateCacheMoney(shell::EStuffId id);
    float NextStepCost(shell::EStuffId id, int lvlWithHeld);
    bool IsMoneyWindowBroken(shell::EStuffId id, float money) const;

    const ConfigArea* _area = nullptr;
    shell::ModelGame* _game = nullptr;
    StuffsService* _stuffs = nullptr;
    Lazy<StuffsCostService> _cost;
    Lazy<NarrativeService> _narrative;
    Lazy<AdStuffService> _adStuff;
    int _maxLvl = 0;
    std::array<Cache, kIds> _cachesByIds{};
    std::array<bool, kIds> _changesMapById{};
};

}  // namespace tapcast::features
