// The tutorial's config as shipped and the values its reader refuses.

#include <gtest/gtest.h>

#include "features/tutorial/Configs/ConfigTutorial.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

using nlohmann::json;

TEST(TutorialConfigTest, TheShippedConfigRunsEveryHintWithItsValues) {
    // The second argument is the name that fault messages carry, so it matches the file being
    // read.
    const auto c = ConfigTutorial::FromJson(ReadShippedConfig("ConfigTutorial.json"), "ConfigTutorial.json");
    EXPECT_TRUE(c->UseHoldTutorial);
    EXPECT_EQ(c->HoldPurchasesCount, 5);
    // The seconds here are whole numbers that a float holds exactly, so plain equality is enough.
    EXPECT_EQ(c->HoldSecsFromStart, 90);
    EXPECT_EQ(c->HoldSecsToPurchase, 30);
    EXPECT_EQ(c->HoldSecsToDisappear, 2);
    EXPECT_TRUE(c->UseStuffsBulkSwitchTutorial);
    EXPECT_EQ(c->StuffsBulkSwitchTriggerLvlsCount, 5);
    EXPECT_EQ(c->StuffsBulkSwitchTriggerSecs, 10);
    EXPECT_TRUE(c->UseStuffsPurchaseButtonPulse);
    EXPECT_EQ(c->StuffAllPurchasedCount, 3);
    EXPECT_TRUE(c->UseStuffsOpenButtonsAnim);
}

TEST(TutorialConfigTest, FaultsNameFileAndField) {
    // Each row pairs a field and a bad value with the text expected in the fault. Zero is tried
    // only where the limit excludes it: a hint must last longer than 0 s, whereas the other hold
    // times are refused only below 0. The value 1e300 is a valid double but exceeds the largest
    // float, about 3.4e38. A null counts as missing, and the number 1 is not accepted as a bool.
    ExpectFaults(ReadShippedConfig("ConfigTutorial.json"), {
        {"StuffAllPurchasedCount", -1, "\"StuffAllPurchasedCount\": must not be negative"},
        {"HoldPurchasesCount", -3, "\"HoldPurchasesCount\": must not be negative"},
        {"HoldSecsFromStart", -0.5, "\"HoldSecsFromStart\": must not be negative"},
        {"HoldSecsFromStart", 1e300, "\"HoldSecsFromStart\": out of the float range"},
        {"HoldSecsToPurchase", -1, "\"HoldSecsToPurchase\": must not be negative"},
        {"HoldSecsToPurchase", "soon", "\"HoldSecsToPurchase\": a number is expected"},
        {"HoldSecsToDisappear", 0, "\"HoldSecsToDisappear\": must be positive"},
        {"HoldSecsToDisappear", -1, "\"HoldSecsToDisappear\": must be positive"},
        {"StuffsBulkSwitchTriggerLvlsCount", 0, "\"StuffsBulkSwitchTriggerLvlsCount\": must be at least 1"},
        {"StuffsBulkSwitchTriggerLvlsCount", -2, "\"StuffsBulkSwitchTriggerLvlsCount\": must be at least 1"},
        {"StuffsBulkSwitchTriggerSecs", 0, "\"StuffsBulkSwitchTriggerSecs\": must be positive"},
        {"StuffsBulkSwitchTriggerSecs", -2, "\"StuffsBulkSwitchTriggerSecs\": must be positive"},
        {"UseStuffsPurchaseButtonPulse", 1, "\"UseStuffsPurchaseButtonPulse\""},
        {"UseHoldTutorial", nullptr, "\"UseHoldTutorial\": missing"},
    }, "ConfigTutorial.json", [](const json& j) { ConfigTutorial::FromJson(j, "ConfigTutorial.json"); });
}

// The argument is the battery's length in seconds and equality still fits: a 2 s hint passes with
// 2 and 10 but not with 1.5.
TEST(TutorialConfigTest, TheHoldHintMustFitInAFullBattery) {
    ConfigTutorial c;
    c.HoldSecsToDisappear = 2;
    EXPECT_FALSE(c.FindHoldBatteryFault(2));
    EXPECT_FALSE(c.FindHoldBatteryFault(10));
    // Stops the test when there is no fault, since the next line dereferences the result.
    ASSERT_TRUE(c.FindHoldBatteryFault(1.5f));
    EXPECT_TRUE(c.FindHoldBatteryFault(1.5f)->starts_with("HoldSecsToDisappear: ")) << *c.FindHoldBatteryFault(1.5f);
}

}  // namespace
}  // namespace tapcast::features::test
