/*
 * Builds the task settings from JSON and checks them while reading, so a wrong value is reported
 * against its field at load. Small helpers each hold a field or list to one rule: what feeds a
 * target must be above 0, what feeds a reward must not be negative, and a list in use must not be
 * empty. FromJson applies them block by block to one ConfigTasks, measuring the gold lists against
 * the caller's areasCount.
 */
#include "features/tasks/Configs/ConfigTasks.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "game/shell/types/ETaskType.h"

namespace tapcast::features {

namespace {

using shell::ConfigJsonReader;

// Names one element as it appears in a fault: index 2 of RangeByArea gives RangeByArea[2].
std::string At(std::string_view name, std::size_t i) { return fmt::format("{}[{}]", name, i); }

// A list the creation draws from: at least one entry.
void NeedOptions(const ConfigJsonReader& r, std::string_view name, std::size_t size) {
    if (size == 0) r.Fail(name, "needs at least one option");
}

// Options that become targets: each above 0.
std::vector<float> PositiveOptions(const ConfigJsonReader& r, std::string_view name, bool needed = true) {
    std::vector<float> values = r.Floats(name);
    if (needed) NeedOptions(r, name, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] <= 0) r.Fail(At(name, i), fmt::format("{} would give a target of 0 or less; must be positive", values[i]));
    return values;
}

// Gold per area: one non-negative entry per area.
std::vector<int> GoldByArea(const ConfigJsonReader& r, std::string_view name, int areasCount) {
    std::vector<int> values = r.Ints(name);
    r.NeedCount(name, values.size(), areasCount);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] < 0) r.Fail(At(name, i), "a gold amount must not be negative");
    return values;
}

int AtLeastOne(const ConfigJsonReader& r, std::string_view name) {
    const int value = r.Int(name);
    if (value < 1) r.Fail(name, fmt::format("{} would give a target of 0 or less; must be at least 1", value));
    return value;
}

// Zero fails here but passes in RewardK, because a factor of 0 pulls the target itself down to 0,
// while a reward factor of 0 only means no payout.
float PositiveTargetFactor(const ConfigJsonReader& r, std::string_view name) {
    const float value = r.Float(name);
    if (value <= 0) r.Fail(name, fmt::format("{} would give a target of 0 or less; must be positive", value));
    return value;
}

float RewardK(const ConfigJsonReader& r, std::string_view name) {
    const float value = r.Float(name);
    if (value < 0) r.Fail(name, "a reward factor must not be negative");
    return value;
}

// Val0 a gold factor of the target (above 0), Val1 a money factor of the reward (not negative).
std::vector<ConfigTasks::FloatFloatPair> GoldPairs(const ConfigJsonReader& block) {
    constexpr std::string_view name = "GoldKAndRewardMoneyK";
    const std::size_t count = block.Array(name).size();
    NeedOptions(block, name, count);
    std::vector<ConfigTasks::FloatFloatPair> pairs;
    for (std::size_t i = 0; i < count; ++i) {
        const ConfigJsonReader pair = block.Entry(name, i);
        pairs.push_back({PositiveTargetFactor(pair, "Val0"), RewardK(pair, "Val1")});
    }
    return pairs;
}

// The passive and tap income tasks share all these fields except the ratio, whose name differs, so
// the caller passes it twice: as a member pointer telling where to store it and as the JSON name
// telling where to read it.
template <class T>
void ReadIncome(const ConfigJsonReader& block, T& out, float T::*ratio, std::string_view ratioName) {
    out.RewardMoneyK = RewardK(block, "RewardMoneyK");
    out.UseTargStuffsFormula = block.Bool("UseTargStuffsFormula");
    out.UseTempBoosts = block.Bool("UseTempBoosts");
    out.*ratio = PositiveTargetFactor(block, ratioName);
    out.TargetAdditionalK = PositiveTargetFactor(block, "TargetAdditionalK");
    // The list may be empty when the formula is off, though entries in it are still checked, so
    // UseTargStuffsFormula has to be read first.
    out.TargetStuffsCounts = PositiveOptions(block, "TargetStuffsCounts", out.UseTargStuffsFormula);
}

}  // namespace

// Nested blocks get readers of their own from r, so a fault is raised against the block that holds
// the field.
std::shared_ptr<ConfigTasks> ConfigTasks::FromJson(const nlohmann::json& json, std::string_view file, int areasCount) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigTasks>();

    c->CountBeforeRepeat = r.NotNegativeInt("CountBeforeRepeat");
    c->ChancesByTypes = r.Floats("ChancesByTypes");
    // The expected length comes from the ETaskType entries, so adding a task kind there calls for
    // a new weight in the JSON as well.
    r.NeedCount("ChancesByTypes", c->ChancesByTypes.size(), plix::EnumEntries<shell::ETaskType>().size(),
                "one per task kind");
    // Single weights may be 0, but not all of them: 0, 2, 0 leaves a kind to draw and 0, 0, 0
    // leaves none. No particular sum is demanded.
    bool anyChance = false;
    for (std::size_t i = 0; i < c->ChancesByTypes.size(); ++i) {
        if (c->ChancesByTypes[i] < 0) r.Fail(At("ChancesByTypes", i), "a weight must not be negative");
        anyChance = anyChance || c->ChancesByTypes[i] > 0;
    }
    if (!anyChance) r.Fail("ChancesByTypes", "needs at least one weight above 0");

    // These two blocks hold the same list, so one loop fills both through pointers into the
    // config; their reward factors follow separately.
    for (auto [name, block] : {std::pair{"TGetMoney", &c->TGetMoney.TargetPassiveSecsOptions},
                               std::pair{"TSpendMoney", &c->TSpendMoney.TargetPassiveSecsOptions}}) {
        const ConfigJsonReader b = r.Object(name);
        *block = PositiveOptions(b, "TargetPassiveSecsOptions");
    }
    c->TGetMoney.RewardMoneyK = RewardK(r.Object("TGetMoney"), "RewardMoneyK");
    c->TSpendMoney.RewardMoneyK = RewardK(r.Object("TSpendMoney"), "RewardMoneyK");
    c->TGetGold.GoldKAndRewardMoneyK = GoldPairs(r.Object("TGetGold"));
    c->TSpendGold.GoldKAndRewardMoneyK = GoldPairs(r.Object("TSpendGold"));

    {
        const ConfigJsonReader b = r.Object("THoldForSecs");
        constexpr std::string_view name = "HoldSecsAndGoldsBases";
        const std::size_t count = b.Array(name).size();
        NeedOptions(b, name, count);
        for (std::size_t i = 0; i < count; ++i) {
            const ConfigJsonReader pair = b.Entry(name, i);
            // The reference points into the vector and may dangle once another entry is added, so
            // each pass takes a fresh one.
            FloatIntPair& p = c->THoldForSecs.HoldSecsAndGoldsBases.emplace_back();
            p.Val0 = PositiveTargetFactor(pair, "Val0");
            p.Val1 = pair.Int("Val1");
            if (p.Val1 < 0) pair.Fail("Val1", "a gold amount must not be negative");
        }
        c->THoldForSecs.RewardGoldsDeltasByArea = GoldByArea(b, "RewardGoldsDeltasByArea", areasCount);
    }
    {
        const ConfigJsonReader b = r.Object("TTapsCount");
        TaskTapsCount& t = c->TTapsCount;
        t.UseRandomCount = b.Bool("UseRandomCount");
        t.Multiple = AtLeastOne(b, "Multiple");
        constexpr std::string_view name = "RangeByArea";
        const std::size_t count = b.Array(name).size();
        if (t.UseRandomCount) NeedOptions(b, name, count);
        for (std::size_t i = 0; i < count; ++i) {
            const ConfigJsonReader pair = b.Entry(name, i);
            IntIntPair& p = t.RangeByArea.emplace_back();
            p.Val0 = pair.Int("Val0");
            p.Val1 = pair.Int("Val1");
            // Equal bounds pass: (5, 5) is a range of one value, while (5, 4) and (0, 3) fail.
            if (p.Val0 < 1 || p.Val1 < p.Val0)
                b.Fail(At(name, i), fmt::format("({}, {}) must hold 1 <= Val0 <= Val1", p.Val0, p.Val1));
        }
        t.TargetCountBase = AtLeastOne(b, "TargetCountBase");
        t.RewardMoneyK = RewardK(b, "RewardMoneyK");
    }
    {
        const ConfigJsonReader b = r.Object("TMoneyBubble");
        constexpr std::string_view name = "CountAndRewardMoneyK";
        const std::size_t count = b.Array(name).size();
        NeedOptions(b, name, count);
        for (std::size_t i = 0; i < count; ++i) {
            const ConfigJsonReader pair = b.Entry(name, i);
            // Braced initialisers are evaluated left to right, so Val0 is checked before Val1 and
            // a pair wrong in both reports its count first.
            c->TMoneyBubble.CountAndRewardMoneyK.push_back({AtLeastOne(pair, "Val0"), RewardK(pair, "Val1")});
        }
    }
    c->TUpStuff.RewardMoneyK = RewardK(r.Object("TUpStuff"), "RewardMoneyK");
    ReadIncome(r.Object("TUpIncomePassive"), c->TUpIncomePassive, &TaskUpIncomePassive::TargetIncomePassiveRatio,
               "TargetIncomePassiveRatio");
    ReadIncome(r.Object("TUpIncomeTap"), c->TUpIncomeTap, &TaskUpIncomeTap::TargetIncomeTapRatio, "TargetIncomeTapRatio");
    c->TUnlockStuff.RewardsGoldByArea = GoldByArea(r.Object("TUnlockStuff"), "RewardsGoldByArea", areasCount);
    c->TAdPassiveBoost.RewardsGoldByArea = GoldByArea(r.Object("TAdPassiveBoost"), "RewardsGoldByArea", areasCount);
    c->TAdTapBoost.RewardsGoldByArea = GoldByArea(r.Object("TAdTapBoost"), "RewardsGoldByArea", areasCount);
    {
        const ConfigJsonReader b = r.Object("TUpStuffOfType");
        constexpr std::string_view name = "TargetLvlDeltas";
        c->TUpStuffOfType.TargetLvlDeltas = b.Ints(name);
        NeedOptions(b, name, c->TUpStuffOfType.TargetLvlDeltas.size());
        // Level deltas are whole numbers, so they are read with Ints and checked here instead of
        // through PositiveOptions, which reads floats.
        for (std::size_t i = 0; i < c->TUpStuffOfType.TargetLvlDeltas.size(); ++i)
            if (c->TUpStuffOfType.TargetLvlDeltas[i] < 1)
                b.Fail(At(name, i), "a level delta would give a target of 0 or less; must be at least 1");
        c->TUpStuffOfType.RewardMoneyK = RewardK(b, "RewardMoneyK");
    }
    return c;
}

}  // namespace tapcast::features
