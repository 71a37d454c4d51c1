/*
 * Checks the reader of the money config against a valid file, a table of faulty ones and the file
 * that ships. MoneyJson builds the valid object anew at each call, so a test can spoil one value
 * while the others stay acceptable. Faults go through ExpectFaults, which wants both the file name
 * and the field's message in the error. The shipped file is found under TAPCAST_SOURCE_DIR, or
 * under the working directory when that is not set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/money/Configs/ConfigMoney.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features {
namespace {

using nlohmann::json;
using test::ExpectFaults;

json MoneyJson() {
    // The fractions used here (0.25, 0.5, 1.5) are exact in binary, so the reading test can
    // compare floats with EXPECT_EQ.
    return json{{"SecsBetweenPassive", 1},
                {"SecsBetweenTapInHold", 0.25},
                {"HoldDurationMax", 10},
                {"BatteryDrainSpeedMultiplier", 1},
                {"HoldDelayBeforeRestore", 2},
                {"HoldRestoreFasterThanSpendK", 0.5},
                {"RewardFromPassiveIncomeSecsBase", 60},
                {"UseTempBoostsMultiplyIncome", false},
                {"GlobalIncomeMultiplier", 1.5}};
}

TEST(ConfigMoneyJsonTest, ReadsEveryField) {
    const auto c = ConfigMoney::FromJson(MoneyJson(), "ConfigMoney.json");
    EXPECT_EQ(c->SecsBetweenPassive, 1.f);
    EXPECT_EQ(c->SecsBetweenTapInHold, 0.25f);
    EXPECT_EQ(c->HoldDurationMax, 10.f);
    EXPECT_EQ(c->BatteryDrainSpeedMultiplier, 1.f);
    EXPECT_EQ(c->HoldDelayBeforeRestore, 2.f);
    EXPECT_EQ(c->HoldRestoreFasterThanSpendK, 0.5f);
    EXPECT_EQ(c->RewardFromPassiveIncomeSecsBase, 60.f);
    EXPECT_FALSE(c->UseTempBoostsMultiplyIncome);
    EXPECT_EQ(c->GlobalIncomeMultiplier, 1.5f);
    // The JSON library's own conversion takes no file name, yet it has to arrive at the same
    // values.
    EXPECT_EQ(MoneyJson().get<ConfigMoney>().GlobalIncomeMultiplier, 1.5f);
}

TEST(ConfigMoneyJsonTest, FaultsNameFileAndField) {
    // A null leaves the key in place with a null value, and the reader is expected to call that
    // missing. 1e300 fits a double but not a float, whose largest value is about 3.4e38.
    ExpectFaults(MoneyJson(), {
        {"SecsBetweenPassive", 0, "field \"SecsBetweenPassive\": must be positive"},
        {"SecsBetweenTapInHold", -0.1, "field \"SecsBetweenTapInHold\": must be positive"},
        {"BatteryDrainSpeedMultiplier", -1, "field \"BatteryDrainSpeedMultiplier\": must not be negative"},
        {"GlobalIncomeMultiplier", -2, "field \"GlobalIncomeMultiplier\": must not be negative"},
        {"HoldDurationMax", nullptr, "field \"HoldDurationMax\": missing"},
        {"HoldDelayBeforeRestore", "1", "field \"HoldDelayBeforeRestore\": a number is expected"},
        {"UseTempBoostsMultiplyIncome", 0, "field \"UseTempBoostsMultiplyIncome\": true or false is expected"},
        {"RewardFromPassiveIncomeSecsBase", 1e300, "field \"RewardFromPassiveIncomeSecsBase\": out of the float range"},
    }, "ConfigMoney.json", [](const json& j) { ConfigMoney::FromJson(j, "ConfigMoney.json"); });
    // An array has no field to blame, so the name in the message is empty. It stands apart because
    // ExpectFaults only replaces single fields of an object.
    EXPECT_NE(test::ErrorOf([] { ConfigMoney::FromJson(json::array(), "ConfigMoney.json"); })
                  .find("ConfigMoney.json: field \"\": an object is expected"),
              std::string::npos);
}

TEST(ConfigMoneyJsonTest, ShippedValuesLoad) {
    const auto c = ConfigMoney::FromJson(test::ReadShippedConfig("ConfigMoney.json"), "ConfigMoney.json");
    EXPECT_FALSE(c->FindFault().has_value());
    // Only the sign is checked, so the shipped numbers can be tuned without touching this test.
    EXPECT_GT(c->HoldDurationMax, 0.f);
    EXPECT_GT(c->HoldRestoreFasterThanSpendK, 0.f);
}

}  // namespace
}  // namespace tapcast::features
