#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/features/ConfigJsonTestSupport.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features {
namespace {

using test::ReadShippedConfig;

// The default content must make a playable progression: every price positive and well
// inside a 32-bit float, tier factors that never shrink a step, and income that never
// falls from one level to the next, relocations included.
TEST(StuffsShippedConfigsTest, DefaultModeLoadsAndItsCurvesStaySound) {
    auto area = ConfigArea::FromJson(ReadShippedConfig("ConfigArea.json"), "ConfigArea.json");
    auto stuffs = ConfigStuffs::FromJson(ReadShippedConfig("ConfigStuffs.json"), "ConfigStuffs.json", area->Count);
    EXPECT_EQ(area->Count, 9);
    EXPECT_EQ(stuffs->DelayedStuffUpgrades().size(), 6u);
    for (int a = 0; a < area->Count; ++a) {
        EXPECT_GE(stuffs->CostTierMultPerArea[static_cast<std::size_t>(a)], 1) << a;
        EXPECT_GE(stuffs->IncomeTierMultPerArea[static_cast<std::size_t>(a)], 1) << a;
    }

    test::StuffsWorld world;
    world.Configs().Area = area;
    world.Configs().Stuffs = stuffs;
    world.Start();
    StuffsIncomeService& income = world.Services().Get<StuffsIncomeService>();
    for (int lvl = 0; lvl <= area->MaxLvl(); ++lvl) {
        const float price = world.Cost().GetLvlCost(lvl);
        EXPECT_GT(price, 0) << lvl;
        EXPECT_LT(price, 1e12f) << lvl;
        if (lvl > 0) {
            EXPECT_GT(income.GetTotalIncome(lvl), income.GetTotalIncome(lvl - 1)) << lvl;
        }
    }
}

}  // namespace
}  // namespace tapcast::features
