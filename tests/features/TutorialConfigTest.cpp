// The tutorial's config as shipped and the values its reader refuses.

#include <gtest/gtest.h>

#include "features/tutorial/Configs/ConfigTutorial.h"
#include "tests/features/ConfigJsonTestSupport.h"

namespace tapcast::features::test {
namespace {

using nlohmann::json;

TEST(TutorialConfigTest, TheShippedConfigEndsThePulseAfterAFewAllBoughtMoments) {
    const auto config = ConfigTutorial::FromJson(ReadShippedConfig("ConfigTutorial.json"), "ConfigTutorial.json");
    EXPECT_TRUE(config->UseStuffsPurchaseButtonPulse);
    EXPECT_EQ(config->StuffAllPurchasedCount, 3);
    EXPECT_GT(config->HoldPurchasesCount, 0);
    EXPECT_GT(config->StuffsBulkSwitchTriggerSecs, 0);
}

TEST(TutorialConfigTest, FaultsNameFileAndField) {
    ExpectFaults(ReadShippedConfig("ConfigTutorial.json"), {
        {"StuffAllPurchasedCount", -1, "\"StuffAllPurchasedCount\": must not be negative"},
        {"HoldPurchasesCount", -3, "\"HoldPurchasesCount\": must not be negative"},
        {"HoldSecsFromStart", -0.5, "\"HoldSecsFromStart\": must not be negative"},
        {"HoldSecsToPurchase", -1, "\"HoldSecsToPurchase\": must not be negative"},
        {"HoldSecsToDisappear", -1, "\"HoldSecsToDisappear\": must not be negative"},
        {"StuffsBulkSwitchTriggerLvlsCount", -2, "\"StuffsBulkSwitchTriggerLvlsCount\": must not be negative"},
        {"StuffsBulkSwitchTriggerSecs", -2, "\"StuffsBulkSwitchTriggerSecs\": must not be negative"},
        {"UseStuffsPurchaseButtonPulse", 1, "\"UseStuffsPurchaseButtonPulse\""},
        {"UseHoldTutorial", nullptr, "\"UseHoldTutorial\": missing"},
    }, "ConfigTutorial.json", [](const json& j) { ConfigTutorial::FromJson(j, "ConfigTutorial.json"); });
}

}  // namespace
}  // namespace tapcast::features::test
