#include <gtest/gtest.h>

#include <memory>

#include "features/stuffs/Services/StuffLvlMath.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features {
namespace {

using shell::EStuffId;
using shell::EStuffType;

TEST(StuffLvlMathTest, AreasTiersAndBoundariesByTable) {
    const StuffLvlMath math = StuffLvlMath::Of(*test::SmallAreaConfig());
    ASSERT_EQ(math.MaxLvl, 29);
    struct Row {
        int lvl, area, onArea, tier, tierGlobal, nextTier, toNextTier;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 5, 5},   {1, 0, 1, 0, 0, 5, 4},    {4, 0, 4, 0, 0, 5, 1},    {5, 0, 5, 1, 1, 10, 5},
        {9, 0, 9, 1, 1, 10, 1},  {10, 1, 0, 0, 2, 15, 5},  {14, 1, 4, 0, 2, 15, 1},  {27, 2, 7, 1, 5, 29, 2},
        {28, 2, 8, 1, 5, 29, 1}, {29, 2, 9, 1, 5, 29, 0},  // the last tier ends at MaxLvl
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lvl);
        EXPECT_EQ(math.AreaOf(r.lvl), r.area);
        EXPECT_EQ(math.LvlOnArea(r.lvl), r.onArea);
        EXPECT_EQ(math.TierInArea(r.lvl), r.tier);
        EXPECT_EQ(math.TierGlobal(r.lvl), r.tierGlobal);
        EXPECT_EQ(math.NextTierLvl(r.lvl), r.nextTier);
        EXPECT_EQ(math.LvlCountToNextTier(r.lvl), r.toNextTier);
    }
}

class StuffsIncomeTest : public ::testing::Test {
protected:
    StuffsIncomeTest() {
        test::SetSmallStuffsConfigs(contexts.Configs());
        registry.Register<StuffsIncomeService>();
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{},
                                                            contexts.Configs(), contexts.Models());
        contexts.Models().Game->Stuffs.assign(17, shell::ModelStuff{});
        for (int i = 0; i < 17; ++i) contexts.Models().Game->Stuffs[static_cast<std::size_t>(i)] = {static_cast<EStuffId>(i), 1};
    }

    StuffsIncomeService& Income() { return services->Get<StuffsIncomeService>(); }

    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
};

// Delta 2; area factors 1, 4, 16; tier factors 2, 3, 3. Inside an area the step is
// k * delta in tier 0 and tierMult * t * k * delta in tier t; an area's first level is its
// factor times the income at the end of area 0 (28).
TEST_F(StuffsIncomeTest, CurveOverAreasAndTiersByTable) {
    struct Row {
        int lvl;
        float total;
    };
    const Row rows[] = {
        {-1, 0},  {0, 0},   {1, 2},    {2, 4},    {4, 8},    {5, 12},   {6, 16},   {9, 28},
        {10, 112}, {11, 120}, {14, 144}, {15, 168}, {19, 264}, {20, 448}, {21, 480}, {24, 576},
        {25, 672}, {29, 1056}, {30, 1056}, {500, 1056},  // beyond MaxLvl: the value of MaxLvl
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(Income().GetTotalIncome(r.lvl), r.total) << "level " << r.lvl;
}

TEST_F(StuffsIncomeTest, CurveAskedFromTheTopFirstMatchesAskedFromTheBottom) {
    const float top = Income().GetTotalIncome(29);  // fills every level below in one go
    EXPECT_FLOAT_EQ(top, 1056);
    EXPECT_FLOAT_EQ(Income().GetTotalIncome(10), 112);
    EXPECT_FLOAT_EQ(Income().GetTotalIncome(1), 2);
}

TEST_F(StuffsIncomeTest, ItemSharesSplitEachStepByType) {
    EXPECT_FLOAT_EQ(Income().GetStuffIncomeDelta(0), 0);
    EXPECT_FLOAT_EQ(Income().GetStuffIncomeDelta(1), 2.f / 17);
    EXPECT_FLOAT_EQ(Income().GetStuffIncomeDelta(5), 4.f / 17);
    EXPECT_FLOAT_EQ(Income().GetStuffIncomeDelta(10), 84.f / 17);  // the jump into area 1
    EXPECT_FLOAT_EQ(Income().GetIncomeDeltaTap(EStuffType::Equipment, 5), 2.f / 17);
    EXPECT_FLOAT_EQ(Income().GetIncomeDeltaPassive(EStuffType::Property, 5), 3.f / 17);
    EXPECT_FLOAT_EQ(Income().GetIncomeDeltaTap(EStuffType::Skill, 5), 0);
    EXPECT_FLOAT_EQ(Income().GetPassiveIncomeRatio(EStuffType::Style), 0.25f);

    // Summed over the levels 0..L the shares telescope to the curve / 17 times the ratio.
    float tap = 0;
    for (int l = 0; l <= 23; ++l) tap += Income().GetIncomeDeltaTap(EStuffType::Equipment, l);
    EXPECT_NEAR(tap, Income().GetTotalIncome(23) / 17 * 0.5f, 1e-4);
}

TEST_F(StuffsIncomeTest, VisualPercentsRoundHalvesToEven) {
    // Base 10: Property shows R(7.5) = 8 passive and R(2.5) = 2 tap per level.
    contexts.Models().Game->Stuffs[0].Lvl = 3;
    EXPECT_EQ(Income().GetVisualIncomePassivePercent(EStuffId::House), 24);
    EXPECT_EQ(Income().GetVisualIncomeTapPercent(EStuffId::House), 6);
    EXPECT_EQ(Income().GetVisualIncomeTapPercent(EStuffId::Skill0), 0);
}

}  // namespace
}  // namespace tapcast::features
