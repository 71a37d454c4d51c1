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

namespace tapcast::features {

namespace {

class Reader {
public:
    Reader(const nlohmann::json& object, std::string_view file, std::string prefix = {})
        : _object(object), _file(file), _prefix(std::move(prefix)) {
        if (!_object.is_object()) Fail("", "an object is expected");
    }

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
        throw std::runtime_error(fmt::format("{}: field \"{}{}\": {}", _file, _prefix, field, what));
    }

    const nlohmann::json& Member(const char* name) const {
        const auto it = _object.find(name);
        if (it == _object.end() || it->is_null()) Fail(name, "missing");
        return *it;
    }

    int Int(const char* name) const {
        const nlohmann::json& v = Member(name);
        if (!v.is_number_integer()) Fail(name, "an integer is expected");
        const auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) Fail(name, "out of the integer range");
        return static_cast<int>(n);
    }

    float Float(const char* name) const { return ToFloat(Member(name), name); }

    bool Bool(const char* name) const {
        const nlohmann::json& v = Member(name);
        if (!v.is_boolean()) Fail(name, "true or false is expected");
        return v.get<bool>();
    }

    std::vector<float> Floats(const char* name) const {
        const nlohmann::json& v = Array(name);
        std::vector<float> out;
        out.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) out.push_back(ToFloat(v[i], fmt::format("{}[{}]", name, i)));
        return out;
    }

    std::vector<int> Ints(const char* name) const {
        const nlohmann::json& v = Array(name);
        std::vector<int> out;
        out.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number_integer()) Fail(fmt::format("{}[{}]", name, i), "an integer is expected");
            out.push_back(v[i].get<int>());
        }
        return out;
    }

    const nlohmann::json& Array(const char* name) const {
        const nlohmann::json& v = Member(name);
        if (!v.is_array()) Fail(name, "an array is expected");
        return v;
    }

    void NeedCount(const char* name, std::size_t size, int count) const {
        if (size != static_cast<std::size_t>(count))
            Fail(name, fmt::format("{} entries, one per area ({}) is expected", size, count));
    }

    std::string_view File() const { return _file; }
    const std::string& Prefix() const { return _prefix; }

private:
    float ToFloat(const nlohmann::json& v, std::string_view field) const {
        if (!v.is_number()) Fail(field, "a number is expected");
        const double d = v.get<double>();
        if (!std::isfinite(d)) Fail(field, "a finite number is expected");
        return static_cast<float>(d);
    }

    const nlohmann::json& _object;
    std::string_view _file;
    std::string _prefix;
};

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
