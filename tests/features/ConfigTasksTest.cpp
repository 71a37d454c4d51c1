// The tasks config as shipped, and the faults its reader refuses with one line naming the
// file and the field.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "features/tasks/Configs/ConfigTasks.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

// Serves twice: as the name of the shipped file to open and as the name expected in each error.
constexpr const char* kFile = "ConfigTasks.json";
// The reader is told the number of areas, and a RewardsGoldByArea list of two entries is refused
// against these nine.
constexpr int kAreas = 9;

TEST(ConfigTasksTest, TheShippedConfigReads) {
    const auto c = ConfigTasks::FromJson(ReadShippedConfig(kFile), kFile, kAreas);
    EXPECT_EQ(c->CountBeforeRepeat, 3);
    // An ASSERT, since index 13 is read next and must exist.
    ASSERT_EQ(c->ChancesByTypes.size(), 14u);
    EXPECT_FLOAT_EQ(c->ChancesByTypes[13], 8);
    // Three entries for nine areas: unlike the gold rewards, this list need not have one entry per
    // area.
    EXPECT_EQ(c->TTapsCount.RangeByArea.size(), 3u);
    EXPECT_EQ(c->TUnlockStuff.RewardsGoldByArea.front(), 5);
    EXPECT_EQ(c->TUnlockStuff.RewardsGoldByArea.back(), 13);
    EXPECT_EQ(c->TAdTapBoost.RewardsGoldByArea.back(), 11);
    EXPECT_FALSE(c->TUpIncomePassive.UseTargStuffsFormula);
}

// Faults are set into the shipped file, not into a small sample, so each path in the table must
// exist there; index 2 of TargetLvlDeltas, for one, needs at least three entries in the data.
TEST(ConfigTasksTest, FaultsNameFileAndField) {
    const nlohmann::json valid = ReadShippedConfig(kFile);
    struct Case {
        const char* pointer;  // the replaced value
        nlohmann::json value;
        const char* expected;  // part of the message
    };
    using J = nlohmann::json;
    // Fourteen zeros have the right length, so they reach the rule about a weight above 0, while
    // three weights are refused by name alone. The range 0 to 5 is refused for its low end and 9
    // to 5 for its order; both are reported on the entry RangeByArea[1], not on Val0 or Val1. The
    // last case is a null in place of a number.
    const Case cases[] = {
        {"/ChancesByTypes", J::array({1, 2, 3}), "ChancesByTypes"},
        {"/ChancesByTypes", J::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "at least one weight above 0"},
        {"/ChancesByTypes/3", -1, "ChancesByTypes[3]"},
        {"/ChancesByTypes/3", "x", "ChancesByTypes[3]"},
        {"/CountBeforeRepeat", -1, "CountBeforeRepeat"},
        {"/TUnlockStuff/RewardsGoldByArea", J::array({1, 2}), "RewardsGoldByArea"},
        {"/TAdPassiveBoost/RewardsGoldByArea/4", -3, "TAdPassiveBoost.RewardsGoldByArea[4]"},
        {"/THoldForSecs/RewardGoldsDeltasByArea", J::array(), "RewardGoldsDeltasByArea"},
        {"/TGetMoney/TargetPassiveSecsOptions", J::array(), "TGetMoney.TargetPassiveSecsOptions"},
        {"/TSpendMoney/TargetPassiveSecsOptions/1", 0, "TSpendMoney.TargetPassiveSecsOptions[1]"},
        {"/TGetGold/GoldKAndRewardMoneyK", J::array(), "TGetGold.GoldKAndRewardMoneyK"},
        {"/TSpendGold/GoldKAndRewardMoneyK/0/Val0", 0, "TSpendGold.GoldKAndRewardMoneyK[0].Val0"},
        {"/TSpendGold/GoldKAndRewardMoneyK/1/Val1", -1, "TSpendGold.GoldKAndRewardMoneyK[1].Val1"},
        {"/THoldForSecs/HoldSecsAndGoldsBases/0/Val0", -5, "HoldSecsAndGoldsBases[0].Val0"},
        {"/THoldForSecs/HoldSecsAndGoldsBases/2/Val1", -1, "HoldSecsAndGoldsBases[2].Val1"},
        {"/TTapsCount/RangeByArea", J::array(), "TTapsCount.RangeByArea"},
        {"/TTapsCount/RangeByArea/1", J{{"Val0", 0}, {"Val1", 5}}, "TTapsCount.RangeByArea[1]"},
        {"/TTapsCount/RangeByArea/1", J{{"Val0", 9}, {"Val1", 5}}, "TTapsCount.RangeByArea[1]"},
        {"/TTapsCount/Multiple", 0, "TTapsCount.Multiple"},
        {"/TTapsCount/TargetCountBase", 0, "TTapsCount.TargetCountBase"},
        {"/TTapsCount/RewardMoneyK", -0.5, "TTapsCount.RewardMoneyK"},
        {"/TMoneyBubble/CountAndRewardMoneyK/0/Val0", 0, "CountAndRewardMoneyK[0].Val0"},
        {"/TUpStuff/RewardMoneyK", -1, "TUpStuff.RewardMoneyK"},
        {"/TUpIncomePassive/TargetIncomePassiveRatio", 0, "TUpIncomePassive.TargetIncomePassiveRatio"},
        {"/TUpIncomeTap/TargetStuffsCounts/0", -1, "TUpIncomeTap.TargetStuffsCounts[0]"},
        {"/TUpStuffOfType/TargetLvlDeltas", J::array(), "TUpStuffOfType.TargetLvlDeltas"},
        {"/TUpStuffOfType/TargetLvlDeltas/2", 0, "TUpStuffOfType.TargetLvlDeltas[2]"},
        {"/TUpStuffOfType/RewardMoneyK", J(), "TUpStuffOfType.RewardMoneyK"},
    };
    for (const Case& c : cases) {
        // Each case starts again from the valid file, so an error can only come from its own
        // value.
        nlohmann::json j = valid;
        j[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const std::string error = ErrorOf([&] { ConfigTasks::FromJson(j, kFile, kAreas); });
        EXPECT_NE(error.find(kFile), std::string::npos) << c.pointer << ": " << error;
        // Only a part of the message is searched for, so the wording around it is free to change;
        // the file name is checked apart, above.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.pointer << ": " << error;
    }
}

// A list may be empty as long as the flag that makes use of it is off.
TEST(ConfigTasksTest, OptionListsAreNeededOnlyWhereTheyAreUsed) {
    nlohmann::json j = ReadShippedConfig(kFile);
    j["TTapsCount"]["UseRandomCount"] = false;
    j["TTapsCount"]["RangeByArea"] = nlohmann::json::array();
    j["TUpIncomePassive"]["UseTargStuffsFormula"] = false;
    j["TUpIncomePassive"]["TargetStuffsCounts"] = nlohmann::json::array();
    // Both lists are empty here and both flags off; the table above refuses the same empty
    // RangeByArea with the flag as shipped.
    EXPECT_NO_THROW(ConfigTasks::FromJson(j, kFile, kAreas));
    // Only the flag changes and the list is still empty from before, so the refusal must come from
    // the flag.
    j["TUpIncomePassive"]["UseTargStuffsFormula"] = true;
    EXPECT_NE(ErrorOf([&] { ConfigTasks::FromJson(j, kFile, kAreas); }).find("TUpIncomePassive.TargetStuffsCounts"),
              std::string::npos);
}

}  // namespace
}  // namespace tapcast::features::test
