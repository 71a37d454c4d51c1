/*
 * Keeps the item levels of the saved game and can hold back paid levels that would cross a tier
 * boundary. Initialisation repairs the saved lists and clamps the levels; later lookups index
 * those lists by id. A held purchase lives in one record per item: AddStuffLvls stores the levels
 * and starts a countdown, UpdatePendingStuffUpgrades and DecreaseDelayedUpgradeTimer run it down,
 * and TryConsumePendingStuffUpgrades hands out what is due. The caller has to add the handed-out
 * levels, because consuming empties the record without touching the item's level.
 */
#include "features/stuffs/Services/StuffsService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "features/income/Services/IncomeService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/stuffs/Services/StuffsConfigRefs.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsHelper.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/types/ArgumentOutOfRange.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

using shell::EStuffId;
using shell::StuffIdAndTypeExt;

namespace {

constexpr std::size_t kCount = StuffIdAndTypeExt::IdsCount;

// A save with a wrong number of records keeps what it has by id; missing ids are new.
template <class Record, class Make>
void RepairRecords(std::vector<Record>& records, Make make) {
    if (records.size() == kCount) return;
    std::vector<Record> fresh = make();
    // Copying goes by position, so a longer save loses its tail: with 5 saved records and room for
    // 3, records 3 and 4 are dropped.
    for (std::size_t i = 0; i < std::min(records.size(), kCount); ++i) fresh[i] = records[i];
    // A copied record brings its own Id along; rewriting it keeps position and id equal, which the
    // lookups by index rely on.
    for (std::size_t i = 0; i < kCount; ++i) fresh[i].Id = static_cast<EStuffId>(i);
    if (!records.empty())
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "saved equipment records: {} of {}, repaired", records.size(), kCount);
    records = std::move(fresh);
}

}  // namespace

void StuffsService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (configs.Money == nullptr) throw std::logic_error("StuffsService needs ConfigMoney");
    _money = configs.Money.get();
    _area = &detail::NeedAreaConfig(configs, "StuffsService");
    _stuffs = &detail::NeedStuffsConfig(configs, "StuffsService");
    // The postponement settings by item are built now, not in the frame of the first purchase.
    _stuffs->DelayedStuffUpgrades();
    _game = &detail::NeedGame(models, "StuffsService");
    _math = StuffLvlMath::Of(*_area);

    RepairRecords(_game->Stuffs, &StuffsHelper::CreateStuffsModel);
    RepairRecords(_game->StuffDelayedUpgrades, &StuffsHelper::CreateStuffUpgradesModel);

    _income = Lazy<IncomeService>(services);
    _cost = Lazy<StuffsCostService>(services);
    _noAdsFull = Lazy<NoAdsFullService>(services);

    // A config with fewer areas shortens saved levels; a negative level would index nothing.
    for (shell::ModelStuff& stuff : _game->Stuffs) stuff.Lvl = std::clamp(stuff.Lvl, 0, _math.MaxLvl);
}

namespace {

// The saved entry of an item; an id outside the saved list (a command's bad value) throws
// before anything is read.
template <class List>
auto& EntryOf(List& list, EStuffId id) {
    // The signed type keeps a negative id negative, so the range check catches it before the cast
    // to an unsigned index.
    const auto i = static_cast<long long>(id);
    if (i < 0 || i >= static_cast<long long>(list.size())) shell::ThrowArgumentOutOfRange("stuff", i);
    return list[static_cast<std::size_t>(i)];
}

}  // namespace

shell::ModelStuff& StuffsService::Stuff(EStuffId id) const { return EntryOf(_game->Stuffs, id); }

shell::ModelStuffDelayedUpgrade& StuffsService::Delayed(EStuffId id) const { return EntryOf(_game->StuffDelayedUpgrades, id); }

// With Count 0 the upper bound becomes 0 instead of -1; std::clamp is undefined when its upper
// bound lies below the lower one.
int StuffsService::CurrentArea() const { return std::clamp(_game->Area, 0, std::max(_area->Count - 1, 0)); }

bool StuffsService::IsAnyLockedByDefaultStuffLeft() const {
    return IsStuffLockedByDefaultNow(EStuffId::Watch) || IsStuffLockedByDefaultNow(EStuffId::Mic) ||
           IsStuffLockedByDefaultNow(EStuffId::Light);
}

std::vector<EStuffId> StuffsService::GetLockedByDefaultStuffsNow() const {
    std::vector<EStuffId> locked;
    for (EStuffId id : {EStuffId::Watch, EStuffId::Mic, EStuffId::Light})
        if (IsStuffLockedByDefaultNow(id)) locked.push_back(id);
    return locked;
}

bool StuffsService::IsAllStuffsLvlsEqualOrMoreThan(int lvl) const {
    return std::all_of(_game->Stuffs.begin(), _game->Stuffs.end(), [lvl](const shell::ModelStuff& s) { return s.Lvl >= lvl; });
}

std::vector<EStuffId> StuffsService::GetNeighborsLocks(EStuffId id) const {
    // Integer division finds the first level of the tier: with 25 levels in a tier, level 60 gives
    // 25 * 2 = 50. The item itself is never below that level, so it is not listed as its own lock.
    const int tierStart = _math.LvlsInTier * (GetStuffLvl(id) / _math.LvlsInTier);
    const auto [first, last] = StuffIdAndTypeExt::GetRange(StuffIdAndTypeExt::ToType(id));
    std::vector<EStuffId> locks;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
        if (GetStuffLvl(static_cast<EStuffId>(i)) < tierStart) locks.push_back(static_cast<EStuffId>(i));
    return locks;
}

std::pair<EStuffId, int> StuffsService::GetStuffWithLowestLvl() const {
    const shell::ModelStuff* lowest = nullptr;
    // Level 0 is skipped because a locked item would otherwise win; the strict comparison keeps
    // the earlier record on a tie.
    for (const shell::ModelStuff& stuff : _game->Stuffs)
        if (stuff.Lvl > 0 && (lowest == nullptr || stuff.Lvl < lowest->Lvl)) lowest = &stuff;
    if (lowest == nullptr) throw std::runtime_error("Somehow there is no stuff with lowest lvl..");
    return {lowest->Id, lowest->Lvl};
}

std::vector<EStuffId> StuffsService::GetSortedStuffsByLowestLvl() const {
    std::vector<EStuffId> ids(kCount);
    for (std::size_t i = 0; i < kCount; ++i) ids[i] = static_cast<EStuffId>(i);
    // The stable sort leaves items of equal level in id order.
    std::stable_sort(ids.begin(), ids.end(), [this](EStuffId a, EStuffId b) { return GetStuffLvl(a) < GetStuffLvl(b); });
    return ids;
}

float StuffsService::GetRegularSecsToNextPurchase() {
    float sum = 0;
    int count = 0;
    for (const shell::ModelStuff& stuff : _game->Stuffs) {
        if (stuff.Lvl <= 0 || stuff.Lvl >= _math.MaxLvl) continue;
        sum += _cost.Inst().GetNextLvlCost(stuff.Id);
        ++count;
    }
    // No such item: 0 / 0, which every comparison of the caller fails.
    const float average = count == 0 ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(count);
    // Average price divided by income per payout gives the payouts needed, and the interval turns
    // them into seconds: 300 / 20 * 5 = 75.
    return average / _income.Inst().PassiveFull() * _money->SecsBetweenPassive;
}

// Splits a purchase at the tier boundary when it must wait. From level 7 with the boundary at 10,
// toNextTier is 3; buying 5 holds 5 - 3 + 1 = 3 levels and leaves the item at 9, so 9 + 3 is still
// the 12 that was bought. Buying 2 stays within the tier and is added at once.
void StuffsService::AddStuffLvls(EStuffId id, int delta, bool applyDelayed) {
    if (delta <= 0) return;
    shell::ModelStuff& stuff = Stuff(id);
    shell::ModelStuffDelayedUpgrade& delayed = Delayed(id);
    const int lvl = stuff.Lvl;
    const int toNextTier = _math.LvlCountToNextTier(lvl);

    // With no level left to the next tier (MaxLvl) there is no boundary to hold back, and
    // stopping "one below it" would lower the level.
    const ConfigDelayedStuffUpgrade* config =
        !applyDelayed && toNextTier > 0 && delta >= toNextTier && _stuffs->IsDelayedUpgradesFeatureEnabled
            ? _stuffs->FindDelayedStuffUpgrade(id)
            : nullptr;
    if (config != nullptr && !_noAdsFull.Inst().IsPurchased()) {
        delayed.PendingLevels += delta - toNextTier + 1;
        // A countdown already running is kept, so further purchases only add to the held levels:
        // at level 9 with 3 held, buying 4 more makes 7 held and the level stays 9.
        if (delayed.UpgradeTimer == 0) {
            std::chrono::milliseconds duration{};
            config->CalculateTierUpgradeDuration(CurrentArea(), _math.TierGlobal(lvl), duration);
            // The cast drops the fraction of a second. A duration under one second gives timer 0,
            // which makes the levels due at the next consume.
            const auto secs = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
            delayed.UpgradeDuration = secs;
            delayed.UpgradeTimer = secs;
        }
        stuff.Lvl = lvl + toNextTier - 1;
        return;
    }
    // Held levels are not merged here: they stay in the record, and timer 0 lets the next consume
    // hand them out.
    if (delayed.PendingLevels > 0) delayed.UpgradeTimer = 0;
    // The sum is formed in 64 bits, so a very large delta ends at MaxLvl instead of overflowing
    // int.
    stuff.Lvl = static_cast<int>(std::min<int64_t>(int64_t{lvl} + delta, _math.MaxLvl));
}

void StuffsService::GetPendingStuffUpgrades(std::map<EStuffId, StuffDelayedUpgradeData>& pending) const {
    // Entries of items still running are rewritten in place and only the others are erased or
    // added: the screens refill the map every frame, and a map kept this way allocates only
    // when a postponement starts.
    for (auto it = pending.begin(); it != pending.end();) {
        bool isRunning = false;
        for (const shell::ModelStuffDelayedUpgrade& d : _game->StuffDelayedUpgrades)
            if (d.Id == it->first && d.UpgradeTimer > 0) isRunning = true;
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = isRunning ? std::next(it) : pending.erase(it);
    }
    for (const shell::ModelStuffDelayedUpgrade& d : _game->StuffDelayedUpgrades)
        if (d.UpgradeTimer > 0)
            pending.insert_or_assign(d.Id, StuffDelayedUpgradeData{std::chrono::seconds(d.UpgradeDuration),
                                                                   std::chrono::seconds(d.UpgradeTimer),
                                                                   d.PendingLevels, d.RVsCount});
}

void StuffsService::UpdatePendingStuffUpgrades(int secs) {
    // A timer that reaches 0 leaves PendingLevels as it is; that pair of values is what marks the
    // record as due.
    for (shell::ModelStuffDelayedUpgrade& d : _game->StuffDelayedUpgrades)
        if (d.UpgradeTimer > 0) d.UpgradeTimer = std::max(0, d.UpgradeTimer - secs);
}

bool StuffsService::TryConsumePendingStuffUpgrades(ConsumedStuffUpgrades& consumed) {
    consumed.clear();
    for (shell::ModelStuffDelayedUpgrade& d : _game->StuffDelayedUpgrades) {
        if (d.PendingLevels <= 0 || d.UpgradeTimer != 0) continue;
        // The copy has to be taken before the record is zeroed in the next statement, or the held
        // levels would be lost.
        consumed.emplace_back(d.Id, StuffDelayedUpgradeData{std::chrono::seconds(d.UpgradeDuration),
                                                            std::chrono::seconds(d.UpgradeTimer), d.PendingLevels,
                                                            d.RVsCount});
        d.UpgradeTimer = d.PendingLevels = d.UpgradeDuration = d.RVsCount = 0;
    }
    return !consumed.empty();
}

void StuffsService::DecreaseDelayedUpgradeTimer(EStuffId id) {
    shell::ModelStuffDelayedUpgrade& d = Delayed(id);
    std::chrono::milliseconds shortening{};
    // The tier is that of the present level, without the held levels. With no settings the
    // shortening stays zero and the timer keeps its value.
    if (const ConfigDelayedStuffUpgrade* config = _stuffs->FindDelayedStuffUpgrade(id))
        config->CalculateRVDecreaseDuration(CurrentArea(), GetStuffTierGlobal(id), shortening);
    else
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "no postponement settings for {}", plix::EnumToString(id));
    const auto secs = static_cast<int>(std::nearbyint(static_cast<double>(shortening.count()) / 1000.0));
    // A shortening longer than the time left ends the wait: 50 s left minus 120 s gives 0, and the
    // held levels are due.
    d.UpgradeTimer = std::max(0, d.UpgradeTimer - secs);
    ++d.RVsCount;
}

void StuffsService::UpdateStuffLvlTimers(EStuffId id) {
    shell::ModelStuffDelayedUpgrade& d = Delayed(id);
    if (d.PendingLevels > 0) d.UpgradeTimer = 0;
}

}  // namespace tapcast::features
