#pragma once
// Equipment items: their levels, the level arithmetic of each item, the adding of levels
// (which may hold back a tier-crossing purchase) and their postponed tier upgrades.

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "features/stuffs/Services/StuffDelayedUpgradeData.h"
#include "features/stuffs/Services/StuffLvlMath.h"
#include "game/shell/models/ModelStuff.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EStuffId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigArea;
class ConfigMoney;
class IncomeService;
class ConfigStuffs;
class NoAdsFullService;
class StuffsCostService;

class StuffsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "StuffsService";

    int MaxLvl() const { return _math.MaxLvl; }
    const StuffLvlMath& LvlMath() const { return _math; }

    int GetStuffLvl(shell::EStuffId id) const { return Stuff(id).Lvl; }
    int GetStuffTier(shell::EStuffId id) const { return _math.TierInArea(GetStuffLvl(id)); }
    int GetStuffTierGlobal(shell::EStuffId id) const { return _math.TierGlobal(GetStuffLvl(id)); }
    int GetStuffArea(shell::EStuffId id) const { return _math.AreaOf(GetStuffLvl(id)); }
    int GetStuffNextTierLvl(shell::EStuffId id) const { return _math.NextTierLvl(GetStuffLvl(id)); }
    // 0 at MaxLvl.
    int GetStuffLvlCountToNextTier(shell::EStuffId id) const { return _math.LvlCountToNextTier(GetStuffLvl(id)); }
    bool IsStuffLockedByDefaultNow(shell::EStuffId id) const { return GetStuffLvl(id) == 0; }
    // Watch, Mic or Light is still at level 0.
    bool IsAnyLockedByDefaultStuffLeft() const;
    // Those of Watch, Mic and Light (in this order) still at level 0.
    std::vector<shell::EStuffId> GetLockedByDefaultStuffsNow() const;
    bool IsAllStuffsLvlsEqualOrMoreThan(int lvl) const;
    // Items of id's type below the first level of id's global tier, in id order.
    std::vector<shell::EStuffId> GetNeighborsLocks(shell::EStuffId id) const;
    // The unlocked item with the lowest level (ties: the lower id). Throws std::runtime_error
    // when every item is locked.
    std::pair<shell::EStuffId, int> GetStuffWithLowestLvl() const;
    // All ids by ascending level, locked ones included.
    std::vector<shell::EStuffId> GetSortedStuffsByLowestLvl() const;
    // Seconds of passive income an average next purchase needs; not a number when no item
    // stands between level 0 and MaxLvl.
    float GetRegularSecsToNextPurchase();

    // Adds delta (> 0) levels. A paid purchase (applyDelayed false) that reaches the next
    // tier boundary of an item with postponement settings stops one level below it and holds
    // the rest back; levels given without a purchase never postpone and make held levels due.
    void AddStuffLvls(shell::EStuffId id, int delta, bool applyDelayed);
    // Seconds left of the item's postponed upgrade; 0 when none runs.
    int GetPostponedUpgradeTimer(shell::EStuffId id) const { return Delayed(id).UpgradeTimer; }
    // The level the item will stand at once its held levels arrive (its level when none are
    // held), never beyond MaxLvl. Purchases build on it, so that levels bought while a
    // postponement runs are priced and capped as the levels they become.
    int GetStuffLvlWithHeld(shell::EStuffId id) const {
        return std::min(GetStuffLvl(id) + std::max(Delayed(id).PendingLevels, 0), MaxLvl());
    }

    // Leaves in `pending` a copy of every running postponed upgrade (saved timer above 0), in
    // id order, and nothing else. Changes nothing else.
    void GetPendingStuffUpgrades(std::map<shell::EStuffId, StuffDelayedUpgradeData>& pending) const;
    // Counts every running postponement down by secs, never below 0.
    void UpdatePendingStuffUpgrades(int secs);
    // Refills `consumed` with the due postponements (levels held, timer 0), in id order, and
    // makes their records idle. True when one was due. A list reserved for every item is
    // refilled without allocating.
    using ConsumedStuffUpgrades = std::vector<std::pair<shell::EStuffId, StuffDelayedUpgradeData>>;
    bool TryConsumePendingStuffUpgrades(ConsumedStuffUpgrades& consumed);
    // One rewarded video (or ticket) off the item's postponement.
    void DecreaseDelayedUpgradeTimer(shell::EStuffId id);
    // Makes held levels due at once.
    void UpdateStuffLvlTimers(shell::EStuffId id);

protected:
    // Creates ModelGame.Stuffs and StuffDelayedUpgrades when missing (and repairs records of
    // a wrong count), then keeps every level within 0..MaxLvl.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelStuff& Stuff(shell::EStuffId id) const;
    shell::ModelStuffDelayedUpgrade& Delayed(shell::EStuffId id) const;
    // The saved area, kept within the configured areas.
    int CurrentArea() const;

    const ConfigMoney* _money = nullptr;
    const ConfigArea* _area = nullptr;
    const ConfigStuffs* _stuffs = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<IncomeService> _income;
    Lazy<StuffsCostService> _cost;
    Lazy<NoAdsFullService> _noAdsFull;
    StuffLvlMath _math;
};

}  // namespace tapcast::features
