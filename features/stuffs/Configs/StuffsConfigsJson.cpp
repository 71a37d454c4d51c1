// The JSON readers of the area and equipment configs. Every fault names the file and the
// field, so a bad asset stops start-up with one clear line.

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/helpers/ArraysHelper.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

namespace {

using Reader = ConfigJsonReader;

// Reads the timing numbers of one postponed upgrade. The reader passed in already carries the path
// of the nested object, so a fault here points at the exact entry, for example
// "DelayedUpgrades[2].Config.TierUpgradeDurationAreaK".
ConfigDelayedStuffUpgrade ReadDelayed(const Reader& r, int areasCount) {
    ConfigDelayedStuffUpgrade c;
    c.RVDecreaseDurationBase = r.Float("RVDecreaseDurationBase");
    c.RVViewDurationDecreaseAmountK = r.Floats("RVViewDurationDecreaseAmountK");
    c.TierUpgradeDurationBase = r.Float("TierUpgradeDurationBase");
    c.TierUpgradeDurationLevelK = r.Floats("TierUpgradeDurationLevelK");
    c.TierUpgradeDurationAreaK = r.Floats("TierUpgradeDurationAreaK");
    // An area without its factor would end every postponement there at once.
    r.NeedCount("TierUpgradeDurationAreaK", c.TierUpgradeDurationAreaK.size(), areasCount);
    return c;
}

}  // namespace

// Reads the numbers first and checks them before the lists, because Count is the length that four
// of the lists are then measured against. LvlsInArea and LvlsInTier must be positive as they are
// divisors in the level arithmetic.
std::shared_ptr<ConfigArea> ConfigArea::FromJson(const nlohmann::json& json, std::string_view file) {
    const Reader r(json, file);
    auto c = std::make_shared<ConfigArea>();
    c->Count = r.Int("Count");
    c->LvlsInArea = r.Int("LvlsInArea");
    c->LvlsInTier = r.Int("LvlsInTier");
    c->ReqLvlOffset = r.Int("ReqLvlOffset");
    if (c->Count <= 0) r.Fail("Count", "must be positive");
    if (c->LvlsInArea <= 0) r.Fail("LvlsInArea", "must be positive");
    if (c->LvlsInTier <= 0) r.Fail("LvlsInTier", "must be positive");
    // The offset is a level position inside an area, counted from 0: with LvlsInArea 100 the
    // values 0 to 99 pass and 100 is refused.
    if (c->ReqLvlOffset < 0 || c->ReqLvlOffset >= c->LvlsInArea)
        r.Fail("ReqLvlOffset", "must be at least 0 and below LvlsInArea");
    c->RewardForAreaChangeStuffMinCostCountByArea = r.Floats("RewardForAreaChangeStuffMinCostCountByArea");
    c->SetIncomeMults(r.Floats("IncomeMults"));
    c->IsPostponedAreaRelocateEnabled = r.Bool("IsPostponedAreaRelocateEnabled");
    c->AreaRelocateDurations = r.Ints("AreaRelocateDurations");
    c->RelocateDurationDecreaseAmountPerRV = r.Ints("RelocateDurationDecreaseAmountPerRV");
    // The lists are indexed by area, so with Count 5 each of these four needs exactly five
    // entries, for areas 0 to 4.
    r.NeedCount("RewardForAreaChangeStuffMinCostCountByArea", c->RewardForAreaChangeStuffMinCostCountByArea.size(),
                c->Count);
    r.NeedCount("IncomeMults", c->IncomeMults().size(), c->Count);
    r.NeedCount("AreaRelocateDurations", c->AreaRelocateDurations.size(), c->Count);
    r.NeedCount("RelocateDurationDecreaseAmountPerRV", c->RelocateDurationDecreaseAmountPerRV.size(), c->Count);
    return c;
}

// Builds the equipment config from its JSON. A negative areasCount means the number of areas is
// not known here; the lists are then compared with each other, and Validate compares them with the
// real ConfigArea later.
std::shared_ptr<ConfigStuffs> ConfigStuffs::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const Reader r(json, file);
    auto c = std::make_shared<ConfigStuffs>();
    c->IncomeDelta = r.Float("IncomeDelta");
    const std::vector<float> ratios = r.Floats("IncomeTapRatios");
    // The target has a fixed size, so the length is checked before the loop below writes by index.
    if (ratios.size() != c->IncomeTapRatios.size()) r.Fail("IncomeTapRatios", "one ratio per equipment type (4) is expected");
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // The passive share of an item's income is 1 minus this ratio, so a ratio of 1.2 would
        // give a passive share of -0.2.
        if (ratios[i] < 0 || ratios[i] > 1) r.Fail(fmt::format("IncomeTapRatios[{}]", i), "must lie in 0..1");
        c->IncomeTapRatios[i] = ratios[i];
    }
    c->IsBulkModeAvailable = r.Bool("IsBulkModeAvailable");
    c->IsIndicatorBulkModeOn = r.Bool("IsIndicatorBulkModeOn");
    c->IndicatorMaxLvlForForceIndication = r.Int("IndicatorMaxLvlForForceIndication");
    c->IndicatorMinLvlsInBulk = r.Int("IndicatorMinLvlsInBulk");
    c->IndicatorSecsBeforeForce = r.Int("IndicatorSecsBeforeForce");
    c->CostBasePerArea = r.Floats("CostBasePerArea");
    c->CostPowKPerArea = r.Floats("CostPowKPerArea");
    c->CostSumKPerArea = r.Floats("CostSumKPerArea");
    c->CostTierMultPerArea = r.Floats("CostTierMultPerArea");
    c->IncomeTierMultPerArea = r.Floats("IncomeTierMultPerArea");
    // Without a given count the length of CostBasePerArea stands in for it: with 6 base prices,
    // the other per-area lists and each delayed upgrade's area factors need 6 entries too.
    const int count = areasCount >= 0 ? areasCount : static_cast<int>(c->CostBasePerArea.size());
    // Equal lengths alone would let a set of empty lists through, leaving no area to price.
    if (count == 0) r.Fail("CostBasePerArea", "one entry per area is expected");
    for (const auto& [name, values] : c->PerAreaArrays()) r.NeedCount(name, values->size(), count);
    // A tier multiplier below 1 would make a higher tier cheaper or poorer than the one below.
    const std::pair<const char*, const std::vector<float>*> tierMults[] = {
        {"CostTierMultPerArea", &c->CostTierMultPerArea}, {"IncomeTierMultPerArea", &c->IncomeTierMultPerArea}};
    // The test is written as "not at least 1" instead of "below 1" so that a not-a-number value,
    // which fails every comparison, is refused as well.
    for (const auto& [field, mults] : tierMults)
        for (std::size_t a = 0; a < mults->size(); ++a)
            if (!((*mults)[a] >= 1)) r.Fail(fmt::format("{}[{}]", field, a), fmt::format("{} must be at least 1", (*mults)[a]));
    c->VisualIncomePercentBase = r.Float("VisualIncomePercentBase");
    c->IsPurchaseForAdAvailable = r.Bool("IsPurchaseForAdAvailable");
    c->PurchaseForAdStartArea = r.Int("PurchaseForAdStartArea");
    c->PurchaseForAdStartAreaProgress = r.Float("PurchaseForAdStartAreaProgress");
    c->PurchaseForAdLvlsTillNextTierMin = r.Int("PurchaseForAdLvlsTillNextTierMin");
    c->PurchaseForAdLvlsTillNextTierMax = r.Int("PurchaseForAdLvlsTillNextTierMax");
    c->PurchaseForAdIntervalSecs = r.Float("PurchaseForAdIntervalSecs");
    c->PurchaseForAdIntervalSecsAfterNoAdsFull = r.Float("PurchaseForAdIntervalSecsAfterNoAdsFull");
    c->PurchaseForAdFullIncomeSecsThreshold = r.Float("PurchaseForAdFullIncomeSecsThreshold");
    c->PurchaseForAdSecsToDenyWhenClosed = r.Float("PurchaseForAdSecsToDenyWhenClosed");
    c->IsDelayedUpgradesFeatureEnabled = r.Bool("IsDelayedUpgradesFeatureEnabled");

    const nlohmann::json& list = r.Array("DelayedUpgrades");
    std::vector<ConfigDelayedStuffUpgradePair> pairs;
    pairs.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each entry gets its own reader whose prefix holds the index, so a fault in the third
        // entry is reported under "DelayedUpgrades[2].".
        const Reader entry(list[i], file, fmt::format("DelayedUpgrades[{}].", i));
        const nlohmann::json& id = entry.Member("StuffId");
        // The type is checked first so that a number or null is reported with its field name,
        // before the string is taken out of the JSON value.
        if (!id.is_string()) entry.Fail("StuffId", "an item name is expected");
        ConfigDelayedStuffUpgradePair pair;
        pair.StuffId = plix::SafeEnum<shell::EStuffId>::FromString(id.get<std::string>());
        // The area factors are held to the same count as the per-area price lists. The prefix is
        // extended from the entry's own, which keeps the full path in the message.
        pair.Config = ReadDelayed(Reader(entry.Member("Config"), file, entry.Prefix() + "Config."), count);
        pairs.push_back(std::move(pair));
    }
    // Handed over in one go after the loop, when each entry has been read.
    c->SetDelayedUpgradesConfig(std::move(pairs));
    return c;
}

// Checks the config against the area config and returns the first fault as text, or an empty
// string when none is found. The lengths are compared again here because FromJson may have run
// without an area count and so compared the lists just with each other.
std::string ConfigStuffs::Validate(const ConfigArea& area) const {
    const auto count = static_cast<std::size_t>(area.Count);
    for (const auto& [name, values] : PerAreaArrays())
        if (values->size() != count)
            return fmt::format("{}: field \"{}\": {} entries, one per area ({}) is expected", kFileName, name,
                               values->size(), area.Count);
    for (std::size_t i = 0; i < _delayedUpgradesConfig.size(); ++i) {
        const std::size_t size = _delayedUpgradesConfig[i].Config.TierUpgradeDurationAreaK.size();
        if (size != count)
            return fmt::format("{}: field \"DelayedUpgrades[{}].Config.TierUpgradeDurationAreaK\": {} entries, one per area "
                               "({}) is expected",
                               kFileName, i, size, area.Count);
    }
    // The ad-for-equipment offer needs at least one level left to raise, and a range it can meet.
    if (PurchaseForAdLvlsTillNextTierMin < 1 || PurchaseForAdLvlsTillNextTierMin > PurchaseForAdLvlsTillNextTierMax)
        return fmt::format("{}: field \"PurchaseForAdLvlsTillNextTierMin\": {} must lie between 1 and "
                           "PurchaseForAdLvlsTillNextTierMax ({})",
                           kFileName, PurchaseForAdLvlsTillNextTierMin, PurchaseForAdLvlsTillNextTierMax);
    // This has to come before the price loop: RawLvlCost divides by both level counts, and a zero
    // would be an integer division by zero.
    if (area.IncomeMults().size() != count || area.LvlsInArea <= 0 || area.LvlsInTier <= 0) return {};  // ConfigArea's own faults
    // A price of 0 or less would be bought for nothing (and priced again at every request).
    for (int lvl = 1; lvl <= area.MaxLvl(); ++lvl) {
        const float price = RawLvlCost(area, lvl);
        // The finite test catches a power that has grown beyond the range of float; infinity would
        // pass the comparison with 0.
        if (std::isfinite(price) && price > 0) continue;
        // Turns the global level into the terms of the config: with LvlsInArea 100, level 205 is
        // reported as level 5 of area 2.
        const int a = lvl / area.LvlsInArea;
        return fmt::format("{}: field \"CostBasePerArea[{}]\": level {} (level {} of area {}) is priced at {}; every level "
                           "must cost more than 0",
                           kFileName, a, lvl, lvl % area.LvlsInArea, a, price);
    }
    return {};
}

// The price before the price-factor upgrade: m * (sumK * l + incomeMult * powK^l) + base, so the
// tier factor m leaves the base price alone. Take LvlsInArea 100, LvlsInTier 25 and level 130: a =
// 1, l = 30, t = 1. With a tier multiplier of 2, sumK 3, powK 1, incomeMult 4 and base 10 this
// gives 2 * 90 + 4 * 2 + 10 = 198. The level must not be negative and both divisors must be
// positive.
float ConfigStuffs::RawLvlCost(const ConfigArea& area, int lvl) const {
    const int a = lvl / area.LvlsInArea;
    const int l = lvl % area.LvlsInArea;
    const int t = l / area.LvlsInTier;
    // The first tier takes a plain 1, since multiplying by t = 0 would wipe out all but the base
    // price. Later tiers grow linearly: a multiplier of 2 gives 2, 4, 6.
    const float m = t == 0 ? 1.f : shell::ArraysHelper::ByIndexOrLast(CostTierMultPerArea, a) * static_cast<float>(t);
    // The exponent is the level inside the area, so the growth starts over at 1 with each new
    // area.
    const float p =
        static_cast<float>(std::pow(static_cast<double>(shell::ArraysHelper::ByIndexOrLast(CostPowKPerArea, a)), static_cast<double>(l)));
    const float sumK = shell::ArraysHelper::ByIndexOrLast(CostSumKPerArea, a);
    const float incomeMult = shell::ArraysHelper::ByIndexOrLast(area.IncomeMults(), a);
    const float base = shell::ArraysHelper::ByIndexOrLast(CostBasePerArea, a);
    return m * (sumK * static_cast<float>(l)) + (incomeMult * (m * p) + base);
}

// The hook nlohmann/json finds for conversions to ConfigArea. It goes through FromJson, so the
// same checks apply, with the default file name in the messages.
void from_json(const nlohmann::json& json, ConfigArea& config) {
    config = std::move(*ConfigArea::FromJson(json, ConfigArea::kFileName));
}

// As above, but no area count is at hand, so -1 is passed and agreement with ConfigArea is left to
// Validate.
void from_json(const nlohmann::json& json, ConfigStuffs& config) {
    config = std::move(*ConfigStuffs::FromJson(json, ConfigStuffs::kFileName, -1));
}

}  // namespace tapcast::features
