/*
 * Parses the supplies asset into a list whose positions equal the supply ids, and checks the ad
 * offers' counts against the same id list. FromJson checks the sizes first, then ReadSupply
 * validates one entry at a time, and the first wrong field ends the load. The ad check returns its
 * complaint as text instead, leaving the reaction to the caller.
 */
#include "features/supplies/Configs/ConfigSupplies.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;
using shell::ESupplyId;

// Relies on the enum order: the timed boosts come before Fireboost and the rewinds after it. A new
// id placed before Fireboost would also need a positive duration.
bool IsTimedOrFireboost(ESupplyId id) { return static_cast<int>(id) <= static_cast<int>(ESupplyId::Fireboost); }

ConfigSupply ReadSupply(const ConfigJsonReader& entry, ESupplyId id) {
    const nlohmann::json& name = entry.Member("Id");
    const std::string expected(plix::EnumToString(id));
    // Lookup is by position, so a swapped pair of entries would silently exchange prices and
    // values without this check. The type test comes first because get would throw the JSON
    // library's own error on a non-string.
    if (!name.is_string() || name.get<std::string>() != expected)
        entry.Fail("Id", fmt::format("\"{}\" is expected here (one entry per supply, in id order)", expected));

    ConfigSupply c;
    c.CostSingle = entry.Int("CostSingle");
    c.CostBulk = entry.Int("CostBulk");
    c.DurationSecs = entry.Float("DurationSecs");
    c.Value = entry.Float("Value");
    c.ValueStepPerArea = entry.Float("ValueStepPerArea");
    if (c.CostSingle < 0) entry.Fail("CostSingle", "must not be negative");
    if (c.CostBulk < 0) entry.Fail("CostBulk", "must not be negative");
    // Written as a negated comparison so that NaN fails too. Rewinds skip this check and may have
    // a duration of 0.
    if (IsTimedOrFireboost(id) && !(c.DurationSecs > 0)) entry.Fail("DurationSecs", "must be positive");
    if (c.DurationSecs < 0) entry.Fail("DurationSecs", "must not be negative");
    const bool isFactor =
        id == ESupplyId::TapIncomeBoost || id == ESupplyId::PassiveIncomeBoost || id == ESupplyId::Fireboost;
    if (isFactor && !(c.Value > 1)) entry.Fail("Value", "an income factor above 1 is expected");
    // A share of 1 is accepted and 0 is not: a rewind must pay something, and at most the whole
    // area price before any step is added.
    if (IsRewind(id) && !(c.Value > 0 && c.Value <= 1))
        entry.Fail("Value", "a share of the area price in (0, 1] is expected");
    if (c.ValueStepPerArea < 0) entry.Fail("ValueStepPerArea", "must not be negative");
    return c;
}

}  // namespace

std::shared_ptr<ConfigSupplies> ConfigSupplies::FromJson(const nlohmann::json& json, std::string_view file) {
    const ConfigJsonReader r(json, file);
    const int countInBulk = r.Int("CountInBulk");
    if (countInBulk < 1) r.Fail("CountInBulk", "must be at least 1");
    const nlohmann::json& list = r.Array("All");
    const auto& ids = plix::EnumEntries<ESupplyId>();
    // Must precede the loop, which indexes the array by the number of ids.
    r.NeedCount("All", list.size(), ids.size(), "one per supply");

    std::vector<ConfigSupply> all;
    all.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) all.push_back(ReadSupply(r.Entry("All", i), ids[i].value));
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
        // A count of 0 does not qualify, so a pool with only rewinds above 0 is rejected even if
        // it lists every supply.
        if (counts[i] > 0 && !IsRewind(ids[i].value)) anyNonRewind = true;
    }
    if (!anyNonRewind)
        return fmt::format("{}: field \"SuppliesCounts\": at least one supply that is not a rewind is expected", file);
    return {};
}

}  // namespace tapcast::features
