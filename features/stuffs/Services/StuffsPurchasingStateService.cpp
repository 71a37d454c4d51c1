/*
 * Works out how far each item can be raised now and what that costs. Per item a cache holds level
 * caps from tier, area, neighbours and narrative, plus a money result computed from them: the
 * reachable level, its total price and the sum at which one more level becomes affordable. The
 * caps must therefore be refreshed before the money result. Readers combine the cache with the
 * item's current level, held levels included. StartRecordChanges and EndRecordChanges bracket a
 * round of updates and tell which items changed.
 */
#include "features/stuffs/Services/StuffsPurchasingStateService.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/StuffsConfigRefs.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

using shell::EStuffId;
using shell::EStuffType;
using shell::StuffIdAndTypeExt;
using State = EStuffPurchasingState;

namespace {

uint32_t HashBits(int value) { return static_cast<uint32_t>(value); }

// Values that compare equal must give equal bits here, or an item would be reported as changed
// when nothing differs.
uint32_t HashBits(float value) {
    if (value == 0) return 0;                  // both zeros alike
    if (value != value) return 0x7FC00000u;    // every not-a-number alike
    return std::bit_cast<uint32_t>(value);
}

}  // namespace

void StuffsPurchasingStateService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                            shell::ServicesContext& services) {
    _area = &detail::NeedAreaConfig(configs, "StuffsPurchasingStateService");
    _game = &detail::NeedGame(models, "StuffsPurchasingStateService");
    _stuffs = &services.GetWithLazyInit<StuffsService>();
    _cost = Lazy<StuffsCostService>(services);
    _narrative = Lazy<NarrativeService>(services);
    _adStuff = Lazy<AdStuffService>(services);
    _maxLvl = _area->MaxLvl();
    _cachesByIds = {};
    _changesMapById = {};
    // Comes last, since it already reads levels, prices and narrative locks through the references
    // set above.
    ForceUpdateAllStates();
}

// A fingerprint of the results and caps in which order counts; unsigned arithmetic lets it wrap
// without undefined behaviour. MaxTierLvl is left out, so a change of that cap alone does not
// count as a change.
int StuffsPurchasingStateService::Hash(const Cache& c) {
    uint32_t h = 17;
    for (uint32_t x : {HashBits(c.MaxLvl), HashBits(c.MaxCost), HashBits(c.MaxNextCost), HashBits(c.MaxAreaLvl),
                       HashBits(c.MaxNeighborsLvl), HashBits(c.MaxNarrativeLvl)})
        h = h * 23u + x;
    return static_cast<int>(h);
}

// Describes the next purchase from the cache without recomputing it, so the cache has to be up to
// date.
StuffPurchasingStateDTO StuffsPurchasingStateService::GetStuffPurchasingState(EStuffId id) {
    const Cache& cache = std::as_const(*this).CacheOf(id);
    const int lvl = _stuffs->GetStuffLvlWithHeld(id);
    StuffPurchasingStateDTO dto;
    int count = cache.MaxLvl - lvl;
    float cost = cache.MaxCost;
    if (lvl == 0) Extension::Append(dto.State, State::InitialLock);
    if (_stuffs->GetPostponedUpgradeTimer(id) > 0) Extension::Append(dto.State, State::DelayedUpgrade);

    // Nothing can be bought. Each cap equal to the reached level sets its flag, so several locks
    // can show at once; when money is what stops the item and no cap lies at that level, none of
    // them is set.
    if (count <= 0) {
        count = 0;
        cost = NextStepCost(id, lvl);
        if (cache.MaxAreaLvl == cache.MaxLvl) Extension::Append(dto.State, State::AreaLock);
        if (cache.MaxNeighborsLvl == cache.MaxLvl) Extension::Append(dto.State, State::NeighbourLock);
        if (cache.MaxNarrativeLvl == cache.MaxLvl) Extension::Append(dto.State, State::NarrativeLock);
        if (_maxLvl == cache.MaxLvl) Extension::Append(dto.State, State::MaxLevel);
    } else {
        Extension::Append(dto.State, State::PurchasePossible);
        // A locked item is sold as its whole first tier in either mode. Otherwise single mode cuts
        // the offer to one level, while bulk mode keeps the full count and sum from the cache.
        if (lvl == 0) {
            count = count < _area->LvlsInTier ? 0 : _area->LvlsInTier;
            cost = _cost.Inst().GetNextLvlCost(id);
        } else if (!IsBulkMode()) {
            count = 1;
            cost = NextStepCost(id, lvl);
        }
        AdStuffService& adStuff = _adStuff.Inst();
        if (adStuff.State() == AdStuffService::EState::Going && adStuff.StuffId() == id)
            Extension::Append(dto.State, State::AdPurchase);
    }
    dto.LevelsCount = count;
    dto.LevelsCost = cost;
    dto.LevelsCountToNextTier = _stuffs->GetStuffLvlCountToNextTier(id);
    return dto;
}

bool StuffsPurchasingStateService::IsPurchaseReady(EStuffId id) const {
    return _stuffs->GetStuffLvlWithHeld(id) < CacheOf(id).MaxLvl;
}

int StuffsPurchasingStateService::GetPurchasableLevelsCount(EStuffId id) const {
    return CacheOf(id).MaxLvl - _stuffs->GetStuffLvlWithHeld(id);
}

// Held levels count as bought: with an own level of 10 and 13 with held ones, the next step is
// priced as level 14, not 11.
float StuffsPurchasingStateService::NextStepCost(EStuffId id, int lvlWithHeld) {
    // Without held levels this is the item's next step (the unlock price of a locked item).
    if (lvlWithHeld == _stuffs->GetStuffLvl(id)) return _cost.Inst().GetNextLvlCost(id);
    return _cost.Inst().GetLvlCost(lvlWithHeld + 1);
}

bool StuffsPurchasingStateService::IsAnyPurchasable() const {
    for (int i = 0; i < kIds; ++i)
        if (IsPurchaseReady(static_cast<EStuffId>(i))) return true;
    return false;
}

bool StuffsPurchasingStateService::IsBulkMode() const { return _game->IsStuffsPurchaseBulkMode; }

// No cache is refreshed, because the cached limits do not depend on the mode; it is applied when
// the state is read.
void StuffsPurchasingStateService::SwitchBulkMode(plix::PlixSignal<StuffsBulkModeSwitchedEvent>& switched) {
    _game->IsStuffsPurchaseBulkMode = !_game->IsStuffsPurchaseBulkMode;
    switched.Add();
}

// The money result comes last because it takes the lowest of the caps set before it.
void StuffsPurchasingStateService::ForceUpdateState(EStuffId id) {
    UpdateCacheTier(id);
    UpdateCacheArea(id);
    UpdateCacheNarrative(id);
    UpdateCachesNeighbors(StuffIdAndTypeExt::ToType(id));
    UpdateCacheMoney(id);
}

// Runs in three passes: own caps of each item, neighbour caps once per type, then money, when each
// cap it reads is fresh.
void StuffsPurchasingStateService::ForceUpdateAllStates() {
    for (int i = 0; i < kIds; ++i) {
        const auto id = static_cast<EStuffId>(i);
        UpdateCacheTier(id);
        UpdateCacheArea(id);
        UpdateCacheNarrative(id);
    }
    for (int t = 0; t < StuffIdAndTypeExt::TypesCount; ++t) UpdateCachesNeighbors(static_cast<EStuffType>(t));
    for (int i = 0; i < kIds; ++i) UpdateCacheMoney(static_cast<EStuffId>(i));
}

// A purchase moves the item's tier cap and perhaps the neighbour cap of its type, so that type is
// recomputed in full. Other items are affected just through the money spent, and are skipped while
// their result still holds.
void StuffsPurchasingStateService::UpdateAllStatesOnStuffPurchased(EStuffId id) {
    UpdateCacheTier(id);
    const EStuffType type = StuffIdAndTypeExt::ToType(id);
    UpdateCachesNeighbors(type);
    const float money = _game->Money;
    for (int i = 0; i < kIds; ++i) {
        const auto other = static_cast<EStuffId>(i);
        if (StuffIdAndTypeExt::ToType(other) == type || IsMoneyWindowBroken(other, money)) UpdateCacheMoney(other);
    }
}

// The result holds from MaxCost up to, but not including, MaxNextCost. With level prices 10, 12
// and 15 and money 30, two levels are reached for 22 and the third needs 37, so any amount from 22
// to below 37 gives the same answer.
bool StuffsPurchasingStateService::IsMoneyWindowBroken(EStuffId id, float money) const {
    const Cache& c = CacheOf(id);
    return money < c.MaxCost || money >= c.MaxNextCost;
}

// Returns whether the money result was recomputed.
bool StuffsPurchasingStateService::UpdateStateOnMoneyChanged(EStuffId id) {
    const Cache& c = CacheOf(id);
    const float money = _game->Money;
    if (money < c.MaxCost) {
        UpdateCacheMoney(id);
        return true;
    }
    if (money >= c.MaxNextCost) {
        // At a cap more money buys nothing. Without this test a capped item, whose MaxNextCost
        // equals MaxCost, would be recomputed on each call.
        if (c.MaxLvl >= _maxLvl || c.MaxLvl >= c.MaxTierLvl || c.MaxLvl >= c.MaxAreaLvl ||
            c.MaxLvl >= c.MaxNarrativeLvl || c.MaxLvl >= c.MaxNeighborsLvl)
            return false;
        UpdateCacheMoney(id);
        return true;
    }
    return false;
}

// Call before the updates of a round; the hashes stored here are what EndRecordChanges compares
// with.
void StuffsPurchasingStateService::StartRecordChanges() {
    for (Cache& c : _cachesByIds) c.PrevHash = Hash(c);
}

// The returned map is a member and is overwritten by the next call.
const std::array<bool, StuffsPurchasingStateService::kIds>& StuffsPurchasingStateService::EndRecordChanges() {
    for (std::size_t i = 0; i < _cachesByIds.size(); ++i) _changesMapById[i] = Hash(_cachesByIds[i]) != _cachesByIds[i].PrevHash;
    return _changesMapById;
}

// The first level of the next tier: with 25 levels in a tier, level 30 gives 50, and a locked item
// gives 25, which is exactly its unlock step.
void StuffsPurchasingStateService::UpdateCacheTier(EStuffId id) {
    const int tier = _area->LvlsInTier;
    MutableCache(id).MaxTierLvl = tier * (_stuffs->GetStuffLvlWithHeld(id) / tier + 1);
}

void StuffsPurchasingStateService::UpdateCacheArea(EStuffId id) {
    // Keeps a saved area outside the configured range from producing a cap outside it. With 100
    // levels in an area, area 0 gives 99, the last level before area 1.
    const int area = std::clamp(_game->Area, 0, std::max(_area->Count - 1, 0));
    MutableCache(id).MaxAreaLvl = _area->LvlsInArea * (area + 1) - 1;
}

// The cap is the level just below the locked one; without a lock it is MaxLvl, which limits
// nothing further.
void StuffsPurchasingStateService::UpdateCacheNarrative(EStuffId id) {
    int lockedLvl = 0;
    MutableCache(id).MaxNarrativeLvl = _narrative.Inst().TryGetStuffLockedLvl(id, lockedLvl) ? lockedLvl - 1 : _maxLvl;
}

// No item may run more than one tier ahead of the lowest of its type. With 25 levels in a tier and
// a lowest level of 10 the cap is 49, the end of the following tier. Own levels are used here,
// without held ones.
void StuffsPurchasingStateService::UpdateCachesNeighbors(EStuffType type) {
    const auto [first, last] = StuffIdAndTypeExt::GetRange(type);
    int lowest = _stuffs->GetStuffLvl(first);
    for (int i = static_cast<int>(first) + 1; i <= static_cast<int>(last); ++i)
        lowest = std::min(lowest, _stuffs->GetStuffLvl(static_cast<EStuffId>(i)));
    const int tier = _area->LvlsInTier;
    const int cap = tier * (lowest / tier + 2) - 1;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) MutableCache(static_cast<EStuffId>(i)).MaxNeighborsLvl = cap;
}

// Buys level by level in thought until the money or the lowest cap stops it, then stores the
// result.
void StuffsPurchasingStateService::UpdateCacheMoney(EStuffId id) {
    Cache& c = MutableCache(id);
    const int lvl = _stuffs->GetStuffLvlWithHeld(id);
    const int cap = std::min({_maxLvl, c.MaxTierLvl, c.MaxAreaLvl, c.MaxNeighborsLvl, c.MaxNarrativeLvl});
    // An item may already stand above a cap; its own level is then the target, so the count of
    // levels to buy is 0 and not negative.
    const int target = std::max(cap, lvl);
    const float money = _game->Money;
    StuffsCostService& cost = _cost.Inst();

    int reached = lvl;
    float sum = 0;
    bool stoppedByMoney = false;
    while (reached < target) {
        // The running sum is kept apart until the level proves affordable, so on a stop both the
        // sum spent and the sum needed are known.
        const float next = sum + cost.GetLvlCost(reached + 1);
        if (money < next) {
            c.MaxLvl = reached;
            c.MaxCost = sum;
            c.MaxNextCost = next;
            stoppedByMoney = true;
            break;
        }
        ++reached;
        sum = next;
    }
    if (!stoppedByMoney) {
        c.MaxLvl = target;
        // Stopped by a cap, not by money, so there is no higher sum to wait for and both values
        // are the same.
        c.MaxCost = c.MaxNextCost = sum;
    }
    // A locked item is bought as its whole first tier or not at all.
    if (lvl == 0 && c.MaxLvl < _area->LvlsInTier) {
        // Money for 10 of 25 levels thus counts as nothing. The next sum is the full unlock price,
        // so the item is looked at again when the whole tier becomes affordable.
        c.MaxLvl = 0;
        c.MaxCost = 0;
        c.MaxNextCost = cost.GetNextLvlCost(id);
    }
}

}  // namespace tapcast::features
