#include "features/supplies/Configs/ConfigSupplies.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"

namespace tapcast::features {

namespace {

using shell::ESupplyId;

[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, field, what));
}

const nlohmann::json& Member(const nlohmann::json& object, std::string_view file, const std::string& path,
                             const char* name) {
    if (!object.is_object()) Fail(file, path, "an object is expected");
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) Fail(file, path + name, "missing");
    return *it;
}

int Int(const nlohmann::json& object, std::string_view file, const std::string& path, const char* name) {
    const nlohmann::json& v = Member(object, file, path, name);
    if (!v.is_number_integer()) Fail(file, path + name, "an integer is expected");
    const auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) Fail(file, path + name, "out of the integer range");
    return static_cast<int>(n);
}

float Float(const nlohmann::json& object, std::string_view file, const std::string& path, const char* name) {
    const nlohmann::json& v = Member(object, file, path, name);
    if (!v.is_number()) Fail(file, path + name, "a number is expected");
    const double d = v.get<double>();
    if (!std::isfinite(d)) Fail(file, path + name, "a finite number is expected");
    return static_cast<float>(d);
}

bool IsTimedOrFireboost(ESupplyId id) { return static_cast<int>(id) <= static_cast<int>(ESupplyId::Fireboost); }
bool IsRewind(ESupplyId id) { return static_cast<int>(id) >= static_cast<int>(ESupplyId::Rewind0); }

ConfigSupply ReadSupply(const nlohmann::json& entry, std::string_view file, const std::string& path, ESupplyId id) {
    const nlohmann::json& name = Member(entry, file, path, "Id");
    const std::string expected(plix::EnumToString(id));
    if (!name.is_string() || name.get<std::string>() != expected)
        Fail(file, path + "Id", fmt::format("\"{}\" is expected here (one entry per supply, in id order)", expected));

    ConfigSupply c;
    c.CostSingle = Int(entry, file, path, "CostSingle");
    c.CostBulk = Int(entry, file, path, "CostBulk");
    c.DurationSecs = Float(entry, file, path, "DurationSecs");
    c.Value = Float(entry, file, path, "Value");
    c.ValueStepPerArea = Float(entry, file, path, "ValueStepPerArea");
    if (c.CostSingle < 0) Fail(file, path + "CostSingle", "must not be negative");
    if (c.CostBulk < 0) Fail(file, path + "CostBulk", "must not be negative");
    if (IsTimedOrFireboost(id) && !(c.DurationSecs > 0)) Fail(file, path + "DurationSecs", "must be positive");
    if (c.DurationSecs < 0) Fail(file, path + "DurationSecs", "must not be negative");
    const bool isFactor =
        id == ESupplyId::TapIncomeBoost || id == ESupplyId::PassiveIncomeBoost || id == ESupplyId::Fireboost;
    if (isFactor && !(c.Value > 1)) Fail(file, path + "Value", "an income factor above 1 is expected");
    if (IsRewind(id) && !(c.Value > 0 && c.Value <= 1))
        Fail(file, path + "Value", "a share of the area price in (0, 1] is expected");
    if (c.ValueStepPerArea < 0) Fail(file, path + "ValueStepPerArea", "must not be negative");
    return c;
}

}  // namespace

std::shared_ptr<ConfigSupplies> ConfigSupplies::FromJson(const nlohmann::json& json, std::string_view file) {
    const int countInBulk = Int(json, file, "", "CountInBulk");
    if (countInBulk < 1) Fail(file, "CountInBulk", "must be at least 1");
    const nlohmann::json& list = Member(json, file, "", "All");
    if (!list.is_array()) Fail(file, "All", "an array is expected");
    const auto& ids = plix::EnumEntries<ESupplyId>();
    if (list.size() != ids.size())
        Fail(file, "All", fmt::format("{} entries, one per supply ({}) is expected", list.size(), ids.size()));

    std::vector<ConfigSupply> all;
    all.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        all.push_back(ReadSupply(list[i], file, fmt::format("All[{}].", i), ids[i].value));
    return std::make_shared<ConfigSupplies>(countInBulk, std::move(all));
}

std::string ConfigSupplies::ValidateAdSuppliesCounts(const std::vector<int>& counts, std::string_view file) {
    const auto& ids = plix::EnumEntries<ESupplyId>();
    if (counts.size() != ids.size())
        return fmt::format("{}: field \"SuppliesCounts\": {} entries, one per supply ({}) is expected", file,
                           counts.size(), ids.size());
    bool anyNonRewind = false;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] < 0)
            return fmt::format("{}: field \"SuppliesCounts[{}]\": must not be negative", file, i);
        if (counts[i] > 0 && !IsRewind(ids[i].value)) anyNonRewind = true;
    }
    if (!anyNonRewind)
        return fmt::format("{}: field \"SuppliesCounts\": at least one supply that is not a rewind is expected", file);
    return {};
}

}  // namespace tapcast::features
