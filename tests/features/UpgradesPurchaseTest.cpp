/*
 * Drives upgrade purchases through whole frames of an economy world: commands go in as signals,
 * and the lines a frame returns plus the services' state are checked. Each test sets up the game
 * model and then calls Start, since a frame needs the started world. Gold, level, next price and
 * the improved value are read back through different services, so a purchase has to show up in
 * each of them. Refusals are covered too: too little gold, a maxed level and an id outside the
 * enum.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "features/upgrades/Services/UpgradesHelper.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/RewardsEconomyWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EUpgradeId;
using Lines = std::vector<std::string>;

// The ids are captured by copy, so the callback stays valid after the argument is gone. Each id
// adds one command in list order, and a repeated id asks for several levels.
std::function<void(plix::PlixSignalsContext&)> Buy(std::vector<EUpgradeId> ids) {
    return [ids](plix::PlixSignalsContext& s) {
        for (EUpgradeId id : ids) s.Get<UpgradePurchaseCmd>().Add().Id = id;
    };
}

// One level bought with gold changes what the upgrade's Part says, in the frame it is
// bought: each value read before and after, over factors that start at 1 and grow by 0.5.
TEST(UpgradesPurchaseTest, ALevelBoughtWithGoldChangesWhatTheUpgradeImproves) {
    struct Case {
        EUpgradeId id;
        std::function<float(EconomyWorld&)> read;
        // Value after divided by value before: 1.5 for a factor going from 1 to 1.5, and 0.5 for
        // StuffsCost, whose factor falls.
        float ratio;
    };
    const Case cases[] = {
        {EUpgradeId::StuffsCost, [](EconomyWorld& w) { return w.Cost().GetLvlCost(3); }, 0.5f},
        {EUpgradeId::StuffsCost, [](EconomyWorld& w) { return w.Area().TotalMoneyInArea(); }, 0.5f},
        {EUpgradeId::PassiveIncome0, [](EconomyWorld& w) { return w.Income().PassiveFull(); }, 1.5f},
        {EUpgradeId::PassiveIncome1, [](EconomyWorld& w) { return w.Income().PassiveFull(); }, 1.5f},
        {EUpgradeId::TapIncome0, [](EconomyWorld& w) { return w.Income().TapFull(); }, 1.5f},
        {EUpgradeId::HoldMax, [](EconomyWorld& w) { return w.TapHold().MaxSecs; }, 1.5f},
        {EUpgradeId::PiggyMax, [](EconomyWorld& w) { return static_cast<float>(w.Gold().GoldInPiggyMax()); }, 1.5f},
        {EUpgradeId::SubsSpeed, [](EconomyWorld& w) { return w.Subs().GetDeltaPerTick(); }, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.id));
        EconomyWorld world;
        for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 2;
        // Enough for the first level at 10 but not for the next at 15, so 2 remain.
        world.Game().Gold = 12;
        world.Start();
        world.Frame();
        const float before = c.read(world);
        // A zero reading would satisfy any ratio, since 0 * 1.5 is still 0, so it has to stop the
        // case here.
        ASSERT_GT(before, 0);
        EXPECT_EQ(world.Frame(Buy({c.id})),
                  (Lines{"gold -10 Upgrade", fmt::format("upgrade {} 1", plix::EnumToString(c.id))}));
        EXPECT_FLOAT_EQ(c.read(world), before * c.ratio);
        EXPECT_EQ(world.Gold().Gold(), 2);
        // The price already belongs to the next level: 10 + 5.
        EXPECT_EQ(world.Upgrades().GetCost(c.id), 15);
    }
}

// Each command is priced at the level the one before it reached: 30 - 10 - 15 leaves 5. The
// returned lines are grouped by kind, gold before upgrades, and not by command.
TEST(UpgradesPurchaseTest, CommandsOfOneFrameSpendTheGoldLeftAndTheRestGoToTheShop) {
    EconomyWorld world;
    world.Game().Gold = 30;
    world.Start();
    // 10 and 15 fit in 30; the third (20) does not.
    EXPECT_EQ(world.Frame(Buy({EUpgradeId::MoneyGift, EUpgradeId::MoneyGift, EUpgradeId::MoneyGift})),
              (Lines{"gold -10 Upgrade", "gold -15 Upgrade", "upgrade MoneyGift 1", "upgrade MoneyGift 2",
                     "show UiDonateShopScreen"}));
    EXPECT_EQ(world.Gold().Gold(), 5);
    EXPECT_EQ(world.Upgrades().GetLvl(EUpgradeId::MoneyGift), 2);
}

TEST(UpgradesPurchaseTest, AMaxedUpgradeIsNotSoldWhateverTheGold) {
    EconomyWorld world;
    world.Game().Gold = 1000;
    // Fills the list to one entry per id, so that indexing it by the enum value is valid before
    // Start.
    UpgradesHelper::CreateUpgradesModel(world.Game().Upgrades);
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::TaskReward)].Lvl = 5;
    world.Start();
    ASSERT_TRUE(world.Upgrades().IsPurchaseReady(EUpgradeId::TaskReward).IsLvlMax);
    // A maxed upgrade opens the shop as missing gold does, but no gold or upgrade line appears.
    EXPECT_EQ(world.Frame(Buy({EUpgradeId::TaskReward})), (Lines{"show UiDonateShopScreen"}));
    EXPECT_EQ(world.Gold().Gold(), 1000);
    // Exactly the price is enough, and leaves nothing.
    world.Game().Gold = 10;
    EXPECT_EQ(world.Frame(Buy({EUpgradeId::HoldRestore})), (Lines{"gold -10 Upgrade", "upgrade HoldRestore 1"}));
    EXPECT_EQ(world.Gold().Gold(), 0);
}

TEST(UpgradesPurchaseTest, AnUnknownIdIsRefusedWithoutTouchingAnything) {
    EconomyWorld world;
    world.Game().Gold = 100;
    world.Start();
    // Ids run from 0 to 15, so 16 is the first value past them. Unlike a refusal for gold or
    // level, it does not open the shop either.
    EXPECT_TRUE(world.Frame(Buy({static_cast<EUpgradeId>(16)})).empty());
    EXPECT_EQ(world.Gold().Gold(), 100);
}

}  // namespace
}  // namespace tapcast::features::test
