/*
 * Builds the ad offers' configuration from JSON and checks it field by field, so that later users
 * can rely on its ranges. FromJson drives the work: helpers read the nested lists, the Need
 * functions test what kind of reward an asset holds, and the optional offers come last. The first
 * fault throws and abandons the object being built, so a caller gets either a complete
 * configuration or an exception.
 */
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/ad-multi-rv/Configs/ConfigAdMultiRv.h"
#include "features/ad-no-ads-inter/Configs/ConfigNoInterAdsCumulative.h"
#include "features/ad-progressive-gold/Configs/ConfigAdProgressive.h"
#include "features/rewards/Configs/RewardAssets.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/types/OfferIdExtensions.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// The denial factor of the two adjusted offers divides by the threshold.
template <class TReward>
void NeedPositiveThreshold(const ConfigJsonReader& r, const char* field, const shell::ConfigReward& asset) {
    // The cast picks out the one reward type that has the threshold; an asset holding another kind
    // passes through unchecked. A threshold of 0 is refused along with negative ones, as it would
    // be a divisor.
    if (const auto* reward = dynamic_cast<const TReward*>(asset.GetInst().get()); reward && reward->OfferDeniesThreshold <= 0)
        r.Fail(fmt::format("{}._reward.OfferDeniesThreshold", field), "must be positive");
}

// Returns one entry per area in file order, so the index in the result is the area's index. Within
// an area the pairs must already be sorted, since they are checked and not reordered.
std::vector<ConfigAdOffers::IntervalsForArea> ReadIntervalsByAreas(const ConfigJsonReader& r, int areasCount) {
    const nlohmann::json& areas = r.Array("IntervalsByAreas");
    r.NeedCount("IntervalsByAreas", areas.size(), areasCount);
    std::vector<ConfigAdOffers::IntervalsForArea> result;
    for (std::size_t a = 0; a < areas.size(); ++a) {
        const ConfigJsonReader area = r.Entry("IntervalsByAreas", a);
        const std::size_t pairs = area.Array("Intervals").size();
        // An area with no pair would have no interval at any progress.
        if (pairs == 0) area.Fail("Intervals", "needs at least one pair");
        auto& intervals = result.emplace_back().Intervals;
        for (std::size_t i = 0; i < pairs; ++i) {
            const ConfigJsonReader pair = area.Entry("Intervals", i);
            const float progress = pair.Float("AreaProgress");
            if (progress < 0 || progress > 1) pair.Fail("AreaProgress", "must be within [0, 1]");
            // The comparison is strict, so progresses 0, 0.5, 0.5 fail at the third pair. The i >
            // 0 test also keeps back() from being called on an empty list.
            if (i > 0 && progress <= intervals.back().AreaProgress) pair.Fail("AreaProgress", "must be above the previous pair's");
            intervals.push_back({progress, pair.PositiveFloat("IntervalSecs")});
        }
    }
    return result;
}

// Keeps two lists: pool holds every entry as written, including those with a zero count, while
// drawable collects the distinct offers that can really come out and exists just for the final
// check.
std::vector<ConfigAdOffers::OfferAndCountPair> ReadOffersPool(const ConfigJsonReader& r) {
    std::vector<ConfigAdOffers::OfferAndCountPair> pool;
    std::vector<shell::EOfferId> drawable;
    const std::size_t count = r.Array("OffersPool").size();
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader entry = r.Entry("OffersPool", i);
        const auto id = entry.Enum<shell::EOfferId>("Id");
        // The icon itself is not needed; the lookup is a probe. Its out_of_range is turned into a
        // failure that names the entry's Id field.
        try {
            (void)shell::OfferIdExtensions::ToIcon(id);
        } catch (const std::out_of_range&) {
            entry.Fail("Id", "the offer has no side icon");
        }
        const int n = entry.NotNegativeInt("Count");
        // Repeated ids count once. Entries Gift x3, Gift x1 and another offer x0 leave one
        // drawable offer, so the pool is refused although it has three entries.
        if (n > 0 && std::find(drawable.begin(), drawable.end(), id) == drawable.end()) drawable.push_back(id);
        pool.push_back({id, n});
    }
    // The bag never gives one offer twice in a row: it needs a second offer to give.
    if (drawable.size() < 2) r.Fail("OffersPool", "needs at least two offers with a positive count");
    return pool;
}

// A boost's reward: a fixed ad boost of that kind, of 0 seconds or more.
void NeedAdBoost(const ConfigJsonReader& r, std::string_view name, const std::shared_ptr<shell::ConfigReward>& asset,
                 bool isTap) {
    // The local shared_ptr keeps the reward alive while the raw pointer from the cast is in use. A
    // missing asset becomes a null pointer here and fails the kind check below.
    const std::shared_ptr<shell::RewardBase> inst = asset ? asset->GetInst() : nullptr;
    const auto* boost = dynamic_cast<const shell::RewardAdBoostFixed*>(inst.get());
    // The checks that follow dereference boost, so they depend on Fail throwing and not returning.
    if (boost == nullptr) r.Fail(name, "must be a fixed ad boost reward");
    if (boost->IsTapIncomeBoost != isTap) r.Fail(name, isTap ? "must be a tap income boost" : "must be a passive income boost");
    // Written as a negated >= so that NaN is refused too; a plain < 0 test would let it through.
    if (!(boost->Duration >= 0)) r.Fail(name, "needs a duration of 0 or more");
}

// The gift pays money: a money kind that can be made fixed, with a positive amount or factor.
void NeedMoneyGift(const ConfigJsonReader& r, std::string_view name, const std::shared_ptr<shell::ConfigReward>& asset) {
    // A missing asset gives a null reward, which matches none of the casts and ends in the
    // wrong-kind failure.
    const std::shared_ptr<shell::RewardBase> inst = asset ? asset->GetInst() : nullptr;
    bool paysMoney = false;
    if (const auto* fixed = dynamic_cast<const shell::RewardMoneyFixed*>(inst.get()))
        paysMoney = fixed->Amount > 0;
    else if (const auto* gift = dynamic_cast<const shell::RewardMoneyGift*>(inst.get()))
        paysMoney = gift->K > 0;
    else if (const auto* ad = dynamic_cast<const shell::RewardMoneyAd*>(inst.get()))
        paysMoney = ad->K > 0;
    else if (const auto* progress = dynamic_cast<const shell::RewardMoneyAreaProgress*>(inst.get()))
        paysMoney = progress->Progress > 0;
    else
        r.Fail(name, "must be a money reward (fixed, gift, ad or area progress)");
    // Reached when the kind is right but its amount, factor or progress is not above 0. Keeping
    // this apart from the wrong-kind failure tells the asset's editor which of the two to change.
    if (!paysMoney) r.Fail(name, "pays no money");
}

}  // namespace

// Fields are read in a set order, so a file with several faults reports the first one met here,
// not all of them. Each reward is checked right after its asset is read or shortly after, before
// the configuration is returned.
std::shared_ptr<ConfigAdOffers> ConfigAdOffers::FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                         RewardAssets* rewardAssets) {
    const ConfigJsonReader r(json, file);
    // Binds the reader, the shared asset registry and the area count once, so that the reward
    // fields below differ only by name.
    const auto asset = [&](std::string_view name) { return RewardAssets::ReadAssetField(r, name, rewardAssets, areasCount); };
    auto c = std::make_shared<ConfigAdOffers>();
    c->IntervalsByAreas = ReadIntervalsByAreas(r, areasCount);
    c->OffersPool = ReadOffersPool(r);
    c->AdOfferDuration = r.PositiveFloat("AdOfferDuration");
    c->GiftReward = asset("GiftReward");
    NeedMoneyGift(r, "GiftReward", c->GiftReward);
    c->IsActiveRvMultiplierGiftReward = r.Bool("IsActiveRvMultiplierGiftReward");
    c->RvMultiForGiftReward = r.Int("RvMultiForGiftReward");
    // Checked even when IsActiveRvMultiplierGiftReward is false, so switching the flag on later
    // cannot expose a zero multiplier. A value of 1 is accepted and leaves an amount unchanged.
    if (c->RvMultiForGiftReward < 1) r.Fail("RvMultiForGiftReward", "must be at least 1");
    c->AdMoneyReward = asset("AdMoneyReward");
    NeedPositiveThreshold<shell::RewardMoneyAd>(r, "AdMoneyReward", *c->AdMoneyReward);

    const nlohmann::json& gold = r.Array("GoldRewardBasePerArea");
    // The count is compared before the entries are read, so a list of 4 for 5 areas is reported as
    // a wrong length; position i in the result is then area i.
    r.NeedCount("GoldRewardBasePerArea", gold.size(), areasCount);
    for (std::size_t i = 0; i < gold.size(); ++i) {
        const ConfigJsonReader entry = r.Entry("GoldRewardBasePerArea", i);
        c->GoldRewardBasePerArea.push_back({entry.Float("Min"), entry.Float("Max")});
    }
    c->AdGoldReward = asset("AdGoldReward");
    NeedPositiveThreshold<shell::RewardGoldAd>(r, "AdGoldReward", *c->AdGoldReward);

    c->FireboostGiftDelay = r.Float("FireboostGiftDelay");
    c->FireboostGiftInterval = r.Float("FireboostGiftInterval");
    c->FireboostMinSecsToPause = r.Float("FireboostMinSecsToPause");
    c->AdFireboostReward = asset("AdFireboostReward");

    c->SuppliesCounts = r.Ints("SuppliesCounts");
    // This validator reports by returning text, with an empty string meaning no fault, so its
    // message has to be thrown here to end the load as the other checks do.
    if (const std::string error = ConfigSupplies::ValidateAdSuppliesCounts(c->SuppliesCounts, file); !error.empty())
        throw std::runtime_error(error);
    c->SuppliesRewindAreaProgressThreshold = r.Float("SuppliesRewindAreaProgressThreshold");
    c->AdSupplyReward = asset("AdSupplyReward");

    c->AdBoostPassiveMult = r.PositiveFloat("AdBoostPassiveMult");
    c->AdBoostTapMult = r.PositiveFloat("AdBoostTapMult");
    c->AdBoostPassiveReward = asset("AdBoostPassiveReward");
    c->AdBoostTapReward = asset("AdBoostTapReward");
    // The flag tells the two boosts apart: assets swapped between the passive and tap fields are
    // both fixed ad boosts and would pass the kind check alone.
    NeedAdBoost(r, "AdBoostPassiveReward", c->AdBoostPassiveReward, false);
    NeedAdBoost(r, "AdBoostTapReward", c->AdBoostTapReward, true);

    // An absent block leaves the pointer empty, which is how the rest of the program sees that the
    // offer is not configured.
    if (r.Has("NoAdsCumulative")) {
        const ConfigJsonReader cumulative = r.Object("NoAdsCumulative");
        auto noAds = std::make_shared<ConfigNoInterAdsCumulative>();
        noAds->DaysPlayedToShow = cumulative.NotNegativeInt("DaysPlayedToShow");
        noAds->DurationSecs = cumulative.Int("DurationSecs");
        // Zero days played is a valid setting, but a period of 0 seconds is not: the screen treats
        // no time left as no running period.
        if (noAds->DurationSecs <= 0) cumulative.Fail("DurationSecs", "must be positive");
        c->NoAdsCumulative = std::move(noAds);
    }
    // The nested configurations get the same area count and asset registry, so their per-area data
    // and rewards are read on the same terms as the fields above.
    if (r.Has("AdMultiRv")) c->AdMultiRv = ConfigAdMultiRv::FromJson(r.Object("AdMultiRv"), areasCount, rewardAssets);
    if (r.Has("AdProgressive"))
        c->AdProgressive = ConfigAdProgressive::FromJson(r.Object("AdProgressive"), areasCount, rewardAssets);
    return c;
}

}  // namespace tapcast::features
