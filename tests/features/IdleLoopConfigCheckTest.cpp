/*
 * Checks the rules that the area, equipment, money and HoldMax upgrade configs must keep together,
 * and how tuned values that break them are undone. Each case starts from freshly read shipped
 * configs, changes a few fields and looks at the outcome. FindIdleLoopConfigFault returns the
 * first fault as text or nothing, and RequireIdleLoopConfigs throws with the same text. For
 * tuning, IdleLoopTunedValues must be taken before the values are changed, since DropFailing
 * restores from it the ones that fail and names them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/area/Configs/IdleLoopConfigCheck.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "game/shell/configs/ConfigsContext.h"
#include "tests/features/ConfigJsonTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features {
namespace {

// The warning lines of the capture.
std::vector<std::string> Warnings(shell::testing::LogCapture& log) {
    std::vector<std::string> out;
    // The level stands at the head of a line, so a message that merely mentions a warning is not
    // counted.
    for (const std::string& line : log.Take())
        if (line.starts_with("Warning|")) out.push_back(line);
    return out;
}

using shell::ConfigsContext;
using shell::EUpgradeId;

// The shipped area, equipment and money configs, and a HoldMax upgrade of three levels that
// grows the battery by half its base per level.
ConfigsContext ShippedConfigs() {
    ConfigsContext c;
    c.Area = ConfigArea::FromJson(test::ReadShippedConfig("ConfigArea.json"), "ConfigArea.json");
    // The equipment config is read with the area count, so the area config has to be loaded first.
    c.Stuffs = ConfigStuffs::FromJson(test::ReadShippedConfig("ConfigStuffs.json"), "ConfigStuffs.json", c.Area->Count);
    c.Money = ConfigMoney::FromJson(test::ReadShippedConfig("ConfigMoney.json"), "ConfigMoney.json");
    // The entries are indexed by EUpgradeId; those other than HoldMax keep a plain value of 1.
    std::vector<ConfigUpgrade> upgrades(16);
    for (ConfigUpgrade& u : upgrades) u.ValueBase = 1;
    // Refers into the vector, so it must not be used once the vector is moved into the config.
    ConfigUpgrade& holdMax = upgrades[static_cast<std::size_t>(EUpgradeId::HoldMax)];
    holdMax.LvlsCount = 3;
    holdMax.ValueBase = 1;
    // Levels 0 to 3 give 1, 1.5, 2 and 2.5. With a delta of -0.5 the value would be 1, 0.5 and
    // then 0 at level 2, which the cases below use.
    holdMax.ValueDelta = 0.5f;
    c.Upgrades = std::make_shared<ConfigUpgrades>(std::move(upgrades));
    return c;
}

// Gives the entry itself, so a case can change it in place.
ConfigUpgrade& HoldMax(ConfigsContext& c) { return c.Upgrades->Get(EUpgradeId::HoldMax); }

TEST(IdleLoopConfigCheckTest, ShippedConfigsPass) {
    const ConfigsContext c = ShippedConfigs();
    EXPECT_EQ(FindIdleLoopConfigFault(c), std::nullopt);
    EXPECT_NO_THROW(RequireIdleLoopConfigs(c));
    EXPECT_EQ(FindIdleLoopConfigFault(ConfigsContext{}), std::nullopt) << "nothing loaded, nothing to check";
}

// Each rule broken on its own, and the line start-up stops with.
TEST(IdleLoopConfigCheckTest, EachRuleNamesFileAndField) {
    // The expected text is a part of the message, not the whole of it.
    struct Case {
        const char* name;
        std::function<void(ConfigsContext&)> breakIt;
        const char* expected;
    };
    // Where a rule has a limit, the case tends to sit right on it: a count of 0 is already too
    // low, and an offset equal to LvlsInArea is already too high. The shipped configs have nine
    // areas, so removing one duration leaves 8 entries and an income table of ten is one too long.
    const Case cases[] = {
        {"no areas", [](ConfigsContext& c) { c.Area->Count = 0; }, "ConfigArea.json: field \"Count\": must be positive"},
        {"area split", [](ConfigsContext& c) { c.Area->LvlsInArea = 0; },
         "ConfigArea.json: field \"LvlsInArea\": must be positive"},
        {"tier split", [](ConfigsContext& c) { c.Area->LvlsInTier = -1; },
         "ConfigArea.json: field \"LvlsInTier\": must be positive"},
        {"offset", [](ConfigsContext& c) { c.Area->ReqLvlOffset = c.Area->LvlsInArea; },
         "ConfigArea.json: field \"ReqLvlOffset\": must be at least 0 and below LvlsInArea"},
        {"area table short", [](ConfigsContext& c) { c.Area->AreaRelocateDurations.pop_back(); },
         "ConfigArea.json: field \"AreaRelocateDurations\": 8 entries, one per area (9) is expected"},
        {"income table long", [](ConfigsContext& c) { c.Area->SetIncomeMults(std::vector<float>(10, 1.f)); },
         "ConfigArea.json: field \"IncomeMults\": 10 entries"},
        {"more areas than equipment tables", [](ConfigsContext& c) {
             // The area config's own tables grow to ten along with Count, so they pass and the
             // fault comes from the equipment config, which still has nine entries.
             c.Area->Count = 10;
             c.Area->RewardForAreaChangeStuffMinCostCountByArea.push_back(5);
             c.Area->SetIncomeMults(std::vector<float>(10, 1.f));
             c.Area->AreaRelocateDurations.push_back(0);
             c.Area->RelocateDurationDecreaseAmountPerRV.push_back(0);
         },
         "ConfigStuffs.json: field \"CostBasePerArea\": 9 entries, one per area (10) is expected"},
        {"passive period", [](ConfigsContext& c) { c.Money->SecsBetweenPassive = 0; },
         "ConfigMoney.json: field \"SecsBetweenPassive\": must be positive"},
        {"tick period", [](ConfigsContext& c) { c.Money->SecsBetweenTapInHold = -0.25f; },
         "ConfigMoney.json: field \"SecsBetweenTapInHold\": must be positive"},
        {"drain", [](ConfigsContext& c) { c.Money->BatteryDrainSpeedMultiplier = -1; },
         "ConfigMoney.json: field \"BatteryDrainSpeedMultiplier\": must not be negative"},
        {"global factor", [](ConfigsContext& c) { c.Money->GlobalIncomeMultiplier = -0.5f; },
         "ConfigMoney.json: field \"GlobalIncomeMultiplier\": must not be negative"},
        {"no battery", [](ConfigsContext& c) { c.Money->HoldDurationMax = 0; },
         "ConfigMoney.json: field \"HoldDurationMax\": times the HoldMax upgrade value (1) must be positive"},
        {"battery gone at a later HoldMax level", [](ConfigsContext& c) { HoldMax(c).ValueDelta = -0.5f; },
         "(HoldMax level 2)"},
    };
    for (const Case& k : cases) {
        // Read anew for each case, so an earlier break cannot hide or cause a fault.
        ConfigsContext c = ShippedConfigs();
        k.breakIt(c);
        // A missing fault becomes a text that matches no case, so the check fails with a readable
        // message.
        const std::string fault = FindIdleLoopConfigFault(c).value_or("no fault");
        EXPECT_NE(fault.find(k.expected), std::string::npos) << k.name << ": " << fault;
        // The thrown error has to carry the same text as the returned fault.
        EXPECT_NE(test::ErrorOf([&] { RequireIdleLoopConfigs(c); }).find(k.expected), std::string::npos) << k.name;
    }
}

// Tuned values joined onto the asset's: a value that breaks its rule goes back, the others stay.
TEST(IdleLoopConfigCheckTest, TunedValuesThatBreakARuleGoBackToTheAssets) {
    // The names in dropped are in the order DropFailing reports them; the five numbers are what
    // the configs hold after it has run.
    struct Case {
        const char* name;
        std::function<void(ConfigsContext&)> tune;
        std::vector<std::string> dropped;
        float holdDurationMax, holdMaxBase, holdMaxDelta, drain, global;
    };
    const Case cases[] = {
        {"all good", [](ConfigsContext& c) {
             // These three values keep the rules, so they stay and nothing is reported.
             c.Money->HoldDurationMax = 12;
             HoldMax(c).ValueBase = 2;
             c.Money->GlobalIncomeMultiplier = 3;
         },
         {}, 12, 2, 0.5f, 1, 3},
        {"no battery", [](ConfigsContext& c) { c.Money->HoldDurationMax = 0; }, {"ConfigMoney.HoldDurationMax"}, 10, 1, 0.5f, 1, 1},
        {"battery shrinks to nothing with the upgrade, the good capacity stays", [](ConfigsContext& c) {
             // The capacity of 20 is fine by itself, but the upgrade values 1, 0.5 and 0 empty the
             // battery at level 2. Only the delta goes back to 0.5.
             c.Money->HoldDurationMax = 20;
             HoldMax(c).ValueDelta = -0.5f;
         },
         {"ConfigUpgrades.HoldMax.ValueDelta"}, 20, 1, 0.5f, 1, 1},
        {"negative base", [](ConfigsContext& c) { HoldMax(c).ValueBase = -1; }, {"ConfigUpgrades.HoldMax.ValueBase"}, 10, 1, 0.5f, 1, 1},
        {"negative drain and factor", [](ConfigsContext& c) {
             // Two separate rules fail here, so both values go back and both are named, the drain
             // first.
             c.Money->BatteryDrainSpeedMultiplier = -2;
             c.Money->GlobalIncomeMultiplier = -1;
         },
         {"ConfigMoney.BatteryDrainSpeedMultiplier", "ConfigMoney.GlobalIncomeMultiplier"}, 10, 1, 0.5f, 1, 1},
        {"a drain of 0 is allowed", [](ConfigsContext& c) { c.Money->BatteryDrainSpeedMultiplier = 0; }, {}, 10, 1, 0.5f, 0, 1},
    };
    for (const Case& k : cases) {
        // Opened before the configs are read, so a warning during loading would also upset the
        // count below.
        shell::testing::LogCapture log;
        ConfigsContext c = ShippedConfigs();
        // Has to come before the tuning, or the tuned values would be kept as the ones to return
        // to.
        const IdleLoopTunedValues assets = IdleLoopTunedValues::Take(c);
        k.tune(c);
        // DropFailing repairs the configs in place; the checks after it read the same context.
        EXPECT_EQ(assets.DropFailing(c), k.dropped) << k.name;
        EXPECT_EQ(c.Money->HoldDurationMax, k.holdDurationMax) << k.name;
        EXPECT_EQ(HoldMax(c).ValueBase, k.holdMaxBase) << k.name;
        EXPECT_EQ(HoldMax(c).ValueDelta, k.holdMaxDelta) << k.name;
        EXPECT_EQ(c.Money->BatteryDrainSpeedMultiplier, k.drain) << k.name;
        EXPECT_EQ(c.Money->GlobalIncomeMultiplier, k.global) << k.name;
        // What remains after the drops has to pass the full check.
        EXPECT_EQ(FindIdleLoopConfigFault(c), std::nullopt) << k.name;
        const std::vector<std::string> warnings = Warnings(log);
        // Stops here when the counts differ, because the loop below uses one index for both lists.
        // Each warning names its dropped value, followed by " = ".
        ASSERT_EQ(warnings.size(), k.dropped.size()) << k.name;
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(k.dropped[i] + " = "), std::string::npos) << warnings[i];
    }
}

}  // namespace
}  // namespace tapcast::features
