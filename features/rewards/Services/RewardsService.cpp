/*
 * Turns reward definitions into concrete amounts. The extract methods test a reward's concrete
 * type, compute its amount from the configs, the saved game and other services, and recurse
 * through ForEachNested for combined rewards; MakeFixed and the display methods build on them, so
 * a shown amount and a granted one share the same formulas. InitImpl has to run first, because it
 * sets the game model that the sizing code reads unchecked. Results follow the game state at the
 * moment of the call. Two things change here: the ad denial counters in the game model, and the
 * pool of ad supplies, which is drawn from only when an ad supply is made fixed.
 */
#include "features/rewards/Services/RewardsService.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/RandomHelper.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/texts/MathExtension.h"

namespace tapcast::features {

namespace {

using shell::ERewardType;
using shell::ESupplyId;
using shell::EUpgradeId;
using shell::RewardBase;

// Gives null when the reward is of another type, and also for a null reward, since dynamic_cast
// passes null through. TryExtractStuff relies on that instead of testing for null itself.
template <class T>
const T* As(const RewardBase* reward) {
    return dynamic_cast<const T*>(reward);
}

// Tests the declared kind, while ForEachNested tests the concrete class; the two have to agree for
// each combined reward.
bool IsCombined(const RewardBase& reward) {
    return reward.Type() == ERewardType::Combined || reward.Type() == ERewardType::CombinedFixed;
}

// Calls `visit` with every part of a combined reward of either form, in list order, skipping
// empty slots. False, without a call, for any other reward.
template <class F>
bool ForEachNested(const RewardBase& reward, F&& visit) {
    if (const auto* combined = As<shell::RewardCombined>(&reward)) {
        // Resolving the asset list fills a cache; the reward's content stays as it was.
        for (const auto& nested : const_cast<shell::RewardCombined*>(combined)->Nesteds())
            if (nested) visit(*nested);
        // True even when the list is empty or holds only empty slots, so callers can tell a
        // combined reward that gives nothing from one that is not combined.
        return true;
    }
    if (const auto* fixed = As<shell::RewardCombinedFixed>(&reward)) {
        for (const auto& nested : fixed->Nesteds())
            if (nested) visit(shell::AsReward(*nested));
        return true;
    }
    return false;
}

// The factor a run of denied ad offers gives: A with no denials towards B at the threshold.
// A threshold of 0 or below leaves nothing to interpolate over or step past, so it gives A
// with no denials and B with any.
float DenialMult(int denies, bool interpolate, float k0, float k1, int threshold) {
    if (threshold <= 0) return denies <= 0 ? k0 : k1;
    if (interpolate) {
        // The clamp holds the factor at k1 once the threshold is reached. With k0 = 1, k1 = 2 and
        // a threshold of 4, 3 denials give t = 0.75 and a factor of 1.75; 4 or more give 2.
        const float t = std::clamp(static_cast<float>(denies) / static_cast<float>(threshold), 0.f, 1.f);
        return k0 + (k1 - k0) * t;
    }
    // Step mode changes only past the threshold: with a threshold of 4, the fourth denial still
    // gives k0 and the fifth gives k1, whereas interpolation is already at k1 on the fourth.
    return denies > threshold ? k1 : k0;
}


}  // namespace

void RewardsService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                              shell::ServicesContext& services) {
    // Checked once here because the methods below dereference _game without a test of their own.
    if (!models.Game) throw std::logic_error("RewardsService needs a game model");
    // These pointers are borrowed, not owned: the configs and the game model must outlive this
    // service. Any config may be null, and each method that reads one handles that case.
    _configAdOffers = configs.AdOffers.get();
    // No warning is logged for a missing donate config, as GetGoldDonateShop then still has an
    // answer: the unscaled amount.
    _configDonates = configs.Donates.get();
    _configMoney = configs.Money.get();
    _game = &*models.Game;
    _gold = Lazy<GoldService>(services);
    _income = Lazy<IncomeService>(services);
    _area = Lazy<AreaService>(services);
    _stuffs = Lazy<StuffsService>(services);
    _stuffsCost = Lazy<StuffsCostService>(services);
    _upgrades = Lazy<UpgradesService>(services);
    _subs = Lazy<SubsService>(services);
    _supplies = Lazy<SuppliesService>(services);
    // A mode without these configs values its money and gold prizes at 0 rather than failing.
    if (_configAdOffers == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "RewardsService: no ConfigAdOffers, base gold and ad supplies are empty");
    if (_configMoney == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "RewardsService: no ConfigMoney, the base money reward is 0");
}

// ---- base rewards ----

float RewardsService::GetMoneyRewardBase() {
    if (_configMoney == nullptr) return 0;
    // A stable passive income of 50 per second and 120 configured seconds give 6000. Gift and ad
    // money scale from this number, and so does the automatic fireboost duration.
    return _income.Inst().PassiveStable() * _configMoney->RewardFromPassiveIncomeSecsBase;
}

int RewardsService::GetGoldRewardBase() {
    if (_configAdOffers == nullptr || _configAdOffers->GoldRewardBasePerArea.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "RewardsService: GoldRewardBasePerArea is empty");
        return 0;
    }
    const auto& table = _configAdOffers->GoldRewardBasePerArea;
    // A negative area reads the first entry and an area past the table reads the last. The
    // subtraction cannot wrap around, because an empty table has already returned above.
    const auto index = std::min(static_cast<std::size_t>(std::max(_game->Area, 0)), table.size() - 1);
    const ConfigAdOffers::GoldMinMaxPair& pair = table[index];
    // Linear between the area's two bounds: Min 10, Max 20 and a progress of 0.4 give 14.
    return shell::MathExtension::RoundToIntHalfEven(pair.Min + (pair.Max - pair.Min) * _area.Inst().CachedProgress());
}

// ---- money ----

float RewardsService::ExtractMoney(const RewardBase* reward) {
    // The branches return on the first matching type. A reward with no money rule reaches the sum
    // at the end, where ForEachNested makes no call unless it is combined, so it yields 0.
    if (reward == nullptr) return 0;
    if (const auto* r = As<shell::RewardMoneyFixed>(reward)) return r->Amount;
    if (const auto* r = As<shell::RewardMoneyGift>(reward))
        return GetMoneyRewardBase() * r->K * _upgrades.Inst().GetValue(EUpgradeId::MoneyGift);
    if (As<shell::RewardMoneyAd>(reward)) return GetMoneyAd(*reward);
    // Sized by the area's total money rather than by income, so neither the base reward nor the
    // upgrades enter into it.
    if (const auto* r = As<shell::RewardMoneyAreaProgress>(reward)) return _area.Inst().TotalMoneyInArea() * r->Progress;
    float sum = 0;
    ForEachNested(*reward, [&](const RewardBase& nested) { sum += ExtractMoney(&nested); });
    return sum;
}

// The static_cast is unchecked: ExtractMoney calls this only after As has confirmed the type. The
// same precondition holds for the other helpers here that take a RewardBase and cast it.
float RewardsService::GetMoneyAd(const RewardBase& reward) {
    const auto& r = static_cast<const shell::RewardMoneyAd&>(reward);
    const float k = DenialMult(_game->AdMoneyDeniesCount, r.UseOfferDeniesInterpolation, r.OfferDeniesRewardK0,
                               r.OfferDeniesRewardK1, r.OfferDeniesThreshold);
    const float value = k * (GetMoneyRewardBase() * r.K) * _upgrades.Inst().GetValue(EUpgradeId::AdMoneyReward);
    const float floor = GetMoneyAdMinReward(r.LeastPurchasedStuffLvlsCount);
    // The denial factor and the upgrade apply before the floor, so they cannot push the prize
    // below the cost of the next few stuff levels.
    return value > floor ? value : floor;
}

// Adds up the costs of the lvlsCount levels that follow the lowest one owned. With a lowest level
// of 4 and a count of 3 these are levels 5, 6 and 7. A count of 0 or less gives a floor of 0,
// which leaves a positive prize as it is.
float RewardsService::GetMoneyAdMinReward(int lvlsCount) {
    StuffsService& stuffs = _stuffs.Inst();
    const int lowest = stuffs.GetStuffWithLowestLvl().second;
    float floor = 0;
    for (int i = 0; i < lvlsCount; ++i) {
        const int lvl = lowest + 1 + i;
        // Levels only rise in this loop, so the first one past the maximum ends it: with a maximum
        // of 6, the example above counts only levels 5 and 6.
        if (lvl > stuffs.MaxLvl()) break;
        floor += _stuffsCost.Inst().GetLvlCost(lvl);
    }
    return floor;
}

// ---- gold ----

int RewardsService::ExtractGold(const RewardBase* reward) {
    if (reward == nullptr) return 0;
    if (const auto* r = As<shell::RewardGoldFixed>(reward)) return r->Amount;
    if (As<shell::RewardGoldAd>(reward)) return GetGoldAdReward(*reward);
    if (const auto* r = As<shell::RewardGoldDonateShop>(reward)) return GetGoldDonateShop(r->Amount);
    if (As<shell::RewardGoldPiggy>(reward)) return _gold.Inst().GoldInPiggyTotal();
    // Gift gold drops the fraction, while ad and shop gold are rounded: K = 1.5 on a base of 15 is
    // 22.5 and gives 22.
    if (const auto* r = As<shell::RewardGoldGift>(reward))
        return shell::MathExtension::TruncateToInt(r->K * static_cast<float>(GetGoldRewardBase()));
    int sum = 0;
    ForEachNested(*reward, [&](const RewardBase& nested) { sum += ExtractGold(&nested); });
    return sum;
}

int RewardsService::GetGoldAdReward(const RewardBase& reward) {
    const auto& r = static_cast<const shell::RewardGoldAd&>(reward);
    float value = static_cast<float>(GetGoldRewardBase()) * r.K;
    // No step mode: the denial factor is interpolated or left out.
    if (r.UseOfferDeniesRewardK)
        value *= DenialMult(_game->AdGoldDeniesCount, true, r.OfferDeniesRewardK0, r.OfferDeniesRewardK1,
                            r.OfferDeniesThreshold);
    // Rounded once, after the denial factor. The base itself is already a whole number, so its own
    // rounding is carried into this product.
    return shell::MathExtension::RoundToIntHalfEven(value);
}

int RewardsService::GetGoldDonateShop(int amount) const {
    if (_configDonates == nullptr) return amount;
    const ConfigDonates& c = *_configDonates;
    // Only the piggy count is capped; the area part of the factor keeps growing with the area.
    const float piggies = std::min(c.GoldKPiggyCountMax, static_cast<float>(_game->PiggyNumber));
    // The bonuses add up on top of 1 instead of multiplying each other. With 0.1 per area in area
    // 3, and 0.05 per piggy with 10 piggies capped at 4, k = 0.3 + 0.2 + 1 = 1.5, so 100 gold
    // becomes 150.
    const float k = c.GoldKPerArea * static_cast<float>(_game->Area) + piggies * c.GoldKPerPiggyNumber + 1;
    return shell::MathExtension::RoundToIntHalfEven(k * static_cast<float>(amount));
}

// ---- subscribers, tickets, fireboost ----

float RewardsService::ExtractSubs(const RewardBase* reward) {
    if (reward == nullptr) return 0;
    if (const auto* r = As<shell::RewardSubsFixed>(reward)) return r->Amount;
    // Offline subscribers are worked out by the subscriber service from the seconds the reward
    // stands for, so the amount can differ between two calls.
    if (const auto* r = As<shell::RewardSubsOffline>(reward)) return _subs.Inst().GetOfflineSubs(r->Secs);
    float sum = 0;
    ForEachNested(*reward, [&](const RewardBase& nested) { sum += ExtractSubs(&nested); });
    return sum;
}

int RewardsService::ExtractAdSkipTicket(const RewardBase* reward) {
    if (reward == nullptr) return 0;
    if (const auto* r = As<shell::RewardAdSkipTicketFixed>(reward)) return r->TicketCount;
    int sum = 0;
    ForEachNested(*reward, [&](const RewardBase& nested) { sum += ExtractAdSkipTicket(&nested); });
    return sum;
}

std::pair<float, float> RewardsService::ExtractFireboost(const RewardBase* reward) {
    if (reward == nullptr) return {0.f, 0.f};
    if (const auto* r = As<shell::RewardFireboostFixed>(reward)) return {r->Mult, r->Duration};
    if (As<shell::RewardFireboostAd>(reward)) {
        // The multiplier comes first because the automatic duration divides by it.
        const float mult = GetFireboostAdMult(*reward);
        return {mult, GetFireboostAdDuration(*reward, mult)};
    }
    // The duration is the fireboost's own, not whatever the last part happens to hold.
    float mult = 0;
    float duration = 0;
    bool hasDuration = false;
    ForEachNested(*reward, [&](const RewardBase& nested) {
        const auto [m, d] = ExtractFireboost(&nested);
        mult += m;
        // Parts without a fireboost return a duration of 0 and must not claim the slot. Parts of
        // (0, 0), (2, 30) and (3, 60) give (5, 30).
        if (!hasDuration && d > 0) {
            duration = d;
            hasDuration = true;
        }
    });
    return {mult, duration};
}

float RewardsService::GetFireboostAdMult(const RewardBase& reward) {
    const auto& r = static_cast<const shell::RewardFireboostAd&>(reward);
    return r.MultBase + _upgrades.Inst().GetValue(EUpgradeId::FireboostMult);
}

float RewardsService::GetFireboostAdDuration(const RewardBase& reward, float mult) {
    const auto& r = static_cast<const shell::RewardFireboostAd&>(reward);
    UpgradesService& upgrades = _upgrades.Inst();
    const float base = r.DurationBase + upgrades.GetValue(EUpgradeId::FireboostDuration);
    // Even the plain duration, base plus upgrade, is cut at MaxDuration.
    if (!r.UseAutoDuration) return std::min(base, r.MaxDuration);
    const auto lvlDuration = static_cast<float>(upgrades.GetLvl(EUpgradeId::FireboostDuration));
    const auto lvlMult = static_cast<float>(upgrades.GetLvl(EUpgradeId::FireboostMult));
    // Tap income per second while the boost runs; it is the divisor below, so a stronger boost
    // gives a shorter automatic duration.
    const float perSec = _income.Inst().TapFull() * mult;
    // Without tap income there is nothing to size the duration by: the base serves.
    const float automatic =
        perSec > 0 ? GetMoneyRewardBase() * (r.UpgradeDurationK * lvlDuration + 1 + r.UpgradeMultK * lvlMult) / perSec : 0;
    // The automatic value is the time boosted tapping needs to earn the scaled base money. Base
    // money 6000, a bracket of 1.4 and 140 per second give 8400 / 140 = 60 seconds. That replaces
    // a base of 30, but a MaxDuration of 45 would still cut it to 45.
    return std::min(std::max(base, automatic), r.MaxDuration);
}

// ---- supplies and equipment ----

bool RewardsService::TryExtractSupply(const RewardBase* reward, ExtractedSupplyData& data) {
    // Reset before anything else, so a false return leaves default values and not those of an
    // earlier call. ExtractSupplies reuses one object and depends on this.
    data = {};
    if (reward == nullptr) return false;
    if (const auto* r = As<shell::RewardSupplyFixed>(reward)) {
        // Filled by position, so the order must match the fields of ExtractedSupplyData. The three
        // flags in the middle are all bool, and swapping them would still compile.
        data = {r->Id, r->Count, r->IsActivate, r->AddToInventory, r->IsUse, r->Value, r->Duration};
        return true;
    }
    if (const auto* r = As<shell::RewardSupplyShop>(reward)) {
        SuppliesService& supplies = _supplies.Inst();
        // A shop supply carries no value or duration of its own; both are looked up by id. The two
        // constants mean it counts as a gain and not as a booster reward, in line with IsActivate
        // in MakeFixed's shop case.
        data = {r->Id, r->Count, true, false, r->IsUse, supplies.GetValueForShop(r->Id), supplies.GetDurationForShop(r->Id)};
        return true;
    }
    // Answering here would mean drawing from the pool, and the later grant would draw again and
    // could give another supply. The exception also passes through ExtractSupplies and the display
    // methods, so make an ad supply fixed before asking about it.
    if (As<shell::RewardSupplyAd>(reward))
        throw std::logic_error("cannot extract supply from SupplyAd since it will affect SupplyId");
    return false;
}

std::vector<RewardsService::ExtractedSupplyData> RewardsService::ExtractSupplies(const RewardBase* reward) {
    std::vector<ExtractedSupplyData> out;
    if (reward == nullptr) return out;
    ExtractedSupplyData data;
    const bool combined = ForEachNested(*reward, [&](const RewardBase& nested) {
        // Combined parts are passed over, not opened, so supplies two levels down do not appear in
        // the result. Parts that are no supply are left out as well.
        if (!IsCombined(nested) && TryExtractSupply(&nested, data)) out.push_back(data);
    });
    if (!combined && TryExtractSupply(reward, data)) out.push_back(data);
    return out;
}

bool RewardsService::TryExtractStuff(const RewardBase* reward, ExtractedStuffData& data) {
    data = {};
    const auto* r = As<shell::RewardStuff>(reward);
    if (r == nullptr) return false;
    data = {r->Id, r->Count};
    return true;
}

// ---- the ad supply pool ----

void RewardsService::FillAdSuppliesPool() {
    // Appends without clearing, so callers make sure the pool is empty first; otherwise the
    // supplies would pile up.
    if (_configAdOffers == nullptr) return;
    const auto& counts = _configAdOffers->SuppliesCounts;
    const std::size_t ids = plix::EnumEntries<ESupplyId>().size();
    // The index is the supply's enum value and the count is how many copies go in: counts of 2, 0,
    // 1 add id 0 twice and id 2 once. The bound on ids keeps a table that is too long from
    // producing values outside the enum, and a negative count adds nothing.
    for (std::size_t i = 0; i < counts.size() && i < ids; ++i)
        for (int n = 0; n < counts[i]; ++n) _adSuppliesPool.push_back(static_cast<ESupplyId>(i));
}

ESupplyId RewardsService::FallbackAdSupply() const {
    if (_configAdOffers != nullptr) {
        const auto& counts = _configAdOffers->SuppliesCounts;
        for (const auto& entry : plix::EnumEntries<ESupplyId>()) {
            const auto i = static_cast<std::size_t>(entry.value);
            // The table may be shorter than the enum, so the index is checked before it is read.
            if (!IsRewind(entry.value) && i < counts.size() && counts[i] > 0) return entry.value;
        }
    }
    return ESupplyId::PassiveIncomeBoost;
}

ESupplyId RewardsService::GetAdSupplyId() {
    if (_adSuppliesPool.empty()) FillAdSuppliesPool();
    if (_adSuppliesPool.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "RewardsService: the ad supply pool has no supplies configured");
        return FallbackAdSupply();
    }
    // The config cannot be null at this point: without it FillAdSuppliesPool adds nothing, and the
    // empty pool has returned above.
    const float threshold = _configAdOffers->SuppliesRewindAreaProgressThreshold;
    // From the threshold on, Rewind0 can be drawn too, and the entry is popped, so the configured
    // counts set the mix until the pool runs out and is refilled.
    if (_area.Inst().CachedProgress() >= threshold) return shell::RandomHelper::PopRandom(_adSuppliesPool, *_random);

    // Below the threshold only Rewind0 is held back; the pool stays as it is.
    auto pickOther = [this](ESupplyId& id) {
        // Collects positions rather than distinct ids, so a supply with more copies keeps its
        // greater weight: a pool of Rewind0, A, A, B offers A twice and B once.
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < _adSuppliesPool.size(); ++i)
            if (_adSuppliesPool[i] != ESupplyId::Rewind0) others.push_back(i);
        if (others.empty()) return false;
        id = _adSuppliesPool[shell::RandomHelper::GetRandom(others, *_random)];
        return true;
    };
    ESupplyId id{};
    if (pickOther(id)) return id;
    // Only Rewind0 is left: start the pool over once. A pool configured with nothing else
    // would start over without end, so that case gives the fallback.
    _adSuppliesPool.clear();
    // This fills the pool again from the full counts, Rewind0 included. It can follow draws made
    // above the threshold that used up the other supplies, when the area progress has since
    // dropped below it.
    FillAdSuppliesPool();
    if (pickOther(id)) return id;
    plix::PlixLogger::Warn(plix::ELogTag::Mixed, "RewardsService: the ad supply pool holds only Rewind0 below its threshold");
    return FallbackAdSupply();
}

// ---- making fixed ----

std::shared_ptr<shell::IRewardFixed> RewardsService::MakeFixed(const std::shared_ptr<RewardBase>& reward, int rewardMult) {
    // The extract methods answer 0 for a null reward, but here there would be nothing to return,
    // so null is an error.
    if (!reward) throw std::invalid_argument("no reward is not supported");
    const RewardBase* r = reward.get();
    switch (reward->Type()) {
        case ERewardType::MoneyFixed:
        case ERewardType::GoldFixed:
        case ERewardType::SupplyFixed:
        case ERewardType::AdBoostFixed:
        case ERewardType::FireboostFixed:
        case ERewardType::SubsFixed:
        case ERewardType::CombinedFixed:
        case ERewardType::Stuff:
        case ERewardType::AdSkipTicket:
        case ERewardType::NoAds:
        case ERewardType::NoAdsFull:
            // Hands back the same object, not a copy, so the caller shares it with the reward's
            // other owners. rewardMult has no effect here, even on MoneyFixed.
            if (auto fixed = std::dynamic_pointer_cast<shell::IRewardFixed>(reward)) return fixed;
            // A reward whose kind says fixed but whose class is not an IRewardFixed ends at the
            // exception below the switch.
            break;
        case ERewardType::MoneyGift:
        case ERewardType::MoneyAd:
        case ERewardType::MoneyAreaProgress: {
            auto fixed = std::make_shared<shell::RewardMoneyFixed>();
            fixed->Amount = ExtractMoney(r) * static_cast<float>(rewardMult);
            return fixed;
        }
        case ERewardType::GoldAd:
        case ERewardType::GoldDonateShop:
        case ERewardType::GoldPiggy:
        case ERewardType::GoldGift: {
            auto fixed = std::make_shared<shell::RewardGoldFixed>();
            // rewardMult is left out on purpose of the contract in the header: gold keeps its
            // extracted amount whatever the multiplier.
            fixed->Amount = ExtractGold(r);
            return fixed;
        }
        case ERewardType::SupplyAd: {
            const auto& ad = static_cast<const shell::RewardSupplyAd&>(*r);
            auto fixed = std::make_shared<shell::RewardSupplyFixed>();
            // This is the draw itself, so making the same ad reward fixed twice may give two
            // different supplies. The id has to be set before the value, which is looked up by it.
            fixed->Id = GetAdSupplyId();
            fixed->Count = 1;
            fixed->IsUse = true;
            fixed->Value = _supplies.Inst().GetValueForAd(fixed->Id, ad.RewindValue, ad.RewindValuePerAreaStep);
            fixed->Duration = ad.Duration;
            return fixed;
        }
        case ERewardType::SupplyShop: {
            const auto& shop = static_cast<const shell::RewardSupplyShop&>(*r);
            SuppliesService& supplies = _supplies.Inst();
            auto fixed = std::make_shared<shell::RewardSupplyFixed>();
            fixed->Id = shop.Id;
            fixed->Count = shop.Count;
            fixed->IsUse = shop.IsUse;
            fixed->IsActivate = true;
            fixed->Value = supplies.GetValueForShop(shop.Id);
            fixed->Duration = supplies.GetDurationForShop(shop.Id);
            return fixed;
        }
        case ERewardType::FireboostAd: {
            auto fixed = std::make_shared<shell::RewardFireboostFixed>();
            std::tie(fixed->Mult, fixed->Duration) = ExtractFireboost(r);
            return fixed;
        }
        case ERewardType::SubsOffline: {
            auto fixed = std::make_shared<shell::RewardSubsFixed>();
            fixed->Amount = ExtractSubs(r);
            return fixed;
        }
        case ERewardType::Combined: {
            // The parts are made fixed with a multiplier of 1; empty slots are left out.
            std::vector<std::shared_ptr<shell::IRewardFixed>> parts;
            // Parts are converted in list order, and a combined part becomes a fixed combined
            // reward in its own right. If a part throws, the whole conversion fails, but ad
            // supplies already drawn for earlier parts are not put back in the pool.
            for (const auto& nested : static_cast<shell::RewardCombined&>(*reward).Nesteds())
                if (nested) parts.push_back(MakeFixed(nested, 1));
            return std::make_shared<shell::RewardCombinedFixed>(std::move(parts));
        }
    }
    // Reached by a kind without a case. The switch has no default label, so a compiler that warns
    // about unhandled enumerators can point out a newly added kind.
    throw std::invalid_argument(fmt::format("{} is not supported", static_cast<int>(reward->Type())));
}

// ---- denial counters ----

void RewardsService::ReportAdMoneyAccepted() { _game->AdMoneyDeniesCount = 0; }
void RewardsService::ReportAdMoneyDeniedOrTimeout() { _game->AdMoneyDeniesCount += 1; }
void RewardsService::ReportAdGoldAccepted() { _game->AdGoldDeniesCount = 0; }
void RewardsService::ReportAdGoldDeniedOrTimeout() { _game->AdGoldDeniesCount += 1; }

// ---- display pairs ----

bool RewardsService::TryExtractDisplay(const RewardBase* reward, DisplayData& data) {
    data = {shell::ERewardDisplayId::Money, 0};
    if (reward == nullptr) return false;
    // A fixed combined reward is sized by the rules below like any other (its money, gold,
    // subscribers and fireboost are its parts' sums); only the configured form is refused.
    if (reward->Type() == ERewardType::Combined) throw std::logic_error("this method is only for not combined rewards");
    // The order decides what is shown: a fixed combined reward with both money and gold shows only
    // the summed money. Each later amount is computed only when the earlier ones came to nothing.
    if (const float money = ExtractMoney(reward); money > 0) {
        data = {shell::ERewardDisplayId::Money, money};
    } else if (const int gold = ExtractGold(reward); gold >= 1) {
        data = {shell::ERewardDisplayId::Gold, static_cast<float>(gold)};
    } else if (const float subs = ExtractSubs(reward); subs > 0) {
        data = {shell::ERewardDisplayId::Subs, subs};
    } else if (const float duration = ExtractFireboost(reward).second; duration > 0) {
        // A fireboost is shown by its seconds, not by its multiplier. A supply that maps to the
        // same Fireboost icon is shown by its count, so the id alone does not tell the unit.
        data = {shell::ERewardDisplayId::Fireboost, duration};
    } else if (ExtractedSupplyData supply; TryExtractSupply(reward, supply)) {
        // TryExtractSupply does not look inside combined rewards, so a fixed combined reward made
        // up only of supplies ends in false here; ExtractDisplays lists such parts one by one.
        data = {GetDisplayTypeForSupply(supply.Id), static_cast<float>(supply.Count)};
    } else {
        return false;
    }
    return true;
}

void RewardsService::ExtractDisplays(const RewardBase* reward, std::vector<DisplayData>& list) {
    list.clear();
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto add = [&](auto& self, const RewardBase& r) -> void {
        // The return after a walk keeps combined rewards away from TryExtractDisplay, which throws
        // for the configured form and would merge the parts of the fixed one into a single pair.
        if (ForEachNested(r, [&](const RewardBase& nested) { self(self, nested); })) return;
        DisplayData data;
        // Parts with nothing to show add no pair, so the list can be shorter than the reward's
        // parts and positions need not match.
        if (TryExtractDisplay(&r, data)) list.push_back(data);
    };
    if (reward != nullptr) add(add, *reward);
}

shell::ERewardDisplayId RewardsService::GetDisplayTypeForSupply(ESupplyId supplyType) {
    switch (supplyType) {
        case ESupplyId::UnlimitedHold: return shell::ERewardDisplayId::UnlimitedHold;
        case ESupplyId::TapIncomeBoost: return shell::ERewardDisplayId::IncomeTapMult;
        case ESupplyId::PassiveIncomeBoost: return shell::ERewardDisplayId::IncomePassiveMult;
        case ESupplyId::Fireboost: return shell::ERewardDisplayId::Fireboost;
        case ESupplyId::Rewind0: return shell::ERewardDisplayId::Rewind0;
        case ESupplyId::Rewind1: return shell::ERewardDisplayId::Rewind1;
        case ESupplyId::Rewind2: return shell::ERewardDisplayId::Rewind2;
    }
    // Reached only by a value cast from outside the enumerators listed above, or by a new supply
    // that has no case yet.
    throw std::out_of_range(fmt::format("supplyType: {} is out of range", static_cast<int>(supplyType)));
}

}  // namespace tapcast::features
