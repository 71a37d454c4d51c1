// The JSON readers of the area and equipment configs. Every fault names the file and the
// field, so a bad asset stops start-up with one clear line.

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

namespace {

using Reader = ConfigJsonReader;

ConfigDelayedStuffUpgrade ReadDelayed(const Reader& r) {
    ConfigDelayedStuffUpgrade c;
    c.RVDecreaseDurationBase = r.Float("RVDecreaseDurationBase");
    c.RVViewDurationDecreaseAmountK = r.Floats("RVViewDurationDecreaseAmountK");
    c.TierUpgradeDurationBase = r.Float("TierUpgradeDurationBase");
    c.TierUpgradeDurationLevelK = r.Floats("TierUpgradeDurationLevelK");
    c.TierUpgradeDurationAreaK = r.Floats("TierUpgradeDurationAreaK");
    return c;
}

}  // namespace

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
    if (c->ReqLvlOffset < 0 || c->ReqLvlOffset >= c->LvlsInArea)
        r.Fail("ReqLvlOffset", "must be at least 0 and below LvlsInArea");
    c->RewardForAreaChangeStuffMinCostCountByArea = r.Floats("RewardForAreaChangeStuffMinCostCountByArea");
    c->SetIncomeMults(r.Floats("IncomeMults"));
    c->IsPostponedAreaRelocateEnabled = r.Bool("IsPostponedAreaRelocateEnabled");
    c->AreaRelocateDurations = r.Ints("AreaRelocateDurations");
    c->RelocateDurationDecreaseAmountPerRV = r.Ints("RelocateDurationDecreaseAmountPerRV");
    r.NeedCount("RewardForAreaChangeStuffMinCostCountByArea", c->RewardForAreaChangeStuffMinCostCountByArea.size(),
                c->Count);
    r.NeedCount("IncomeMults", c->IncomeMults().size(), c->Count);
    r.NeedCount("AreaRelocateDurations", c->AreaRelocateDurations.size(), c->Count);
    r.NeedCount("RelocateDurationDecreaseAmountPerRV", c->RelocateDurationDecreaseAmountPerRV.size(), c->Count);
    return c;
}

std::shared_ptr<ConfigStuffs> ConfigStuffs::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const Reader r(json, file);
    auto c = std::make_shared<ConfigStuffs>();
    c->IncomeDelta = r.Float("IncomeDelta");
    const std::vector<float> ratios = r.Floats("IncomeTapRatios");
    if (ratios.size() != c->IncomeTapRatios.size()) r.Fail("IncomeTapRatios", "one ratio per equipment type (4) is expected");
    for (std::size_t i = 0; i < ratios.size(); ++i) {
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
    const int count = areasCount >= 0 ? areasCount : static_cast<int>(c->CostBasePerArea.size());
    if (count == 0) r.Fail("CostBasePerArea", "one entry per area is expected");
    for (const auto& [name, values] : c->PerAreaArrays()) r.NeedCount(name, values->size(), count);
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
        const Reader entry(list[i], file, fmt::format("DelayedUpgrades[{}].", i));
        const nlohmann::json& id = entry.Member("StuffId");
        if (!id.is_string()) entry.Fail("StuffId", "an item name is expected");
        ConfigDelayedStuffUpgradePair pair;
        pair.StuffId = plix::SafeEnum<shell::EStuffId>::FromString(id.get<std::string>());
        pair.Config = ReadDelayed(Reader(entry.Member("Config"), file, entry.Prefix() + "Config."));
        pairs.push_back(std::move(pair));
    }
    c->SetDelayedUpgradesConfig(std::move(pairs));
    return c;
}

std::string ConfigStuffs::Validate(const ConfigArea& area) const {
    for (const auto& [name, values] : PerAreaArrays())
        if (values->size() != static_cast<std::size_t>(area.Count))
            return fmt::format("{}: field \"{}\": {} entries, one per area ({}) is expected", kFileName, name,
                               values->size(), area.Count);
    return {};
}

void from_json(const nlohmann::json& json, ConfigArea& config) {
    config = std::move(*ConfigArea::FromJson(json, ConfigArea::kFileName));
}

void from_json(const nlohmann::json& json, ConfigStuffs& config) {
    config = std::move(*ConfigStuffs::FromJson(json, ConfigStuffs::kFileName, -1));
}

}  // namespace tapcast::features
