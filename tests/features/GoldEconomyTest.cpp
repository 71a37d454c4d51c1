/*
 * Plays the gold economy frame by frame in an EconomyWorld and compares the text lines a frame
 * reports with the expected ones. A test puts commands or screen events into the signals, steps a
 * frame and reads back which rewards, purchases and screens followed. Stage and relocation rewards
 * are applied one frame after the signal that asks for them, so the tests check that the first
 * frame lacks the "applied" line and the next one has it. Configs, the random seed and the save
 * are changed before the frames that depend on them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/upgrades/Commands/UpgradePurchaseCmd.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "tests/features/RewardsEconomyWorld.h"

namespace tapcast::features {
// A declaration is enough, because the screen serves only as a type key for ScreenType::Of.
class UiAreaRewardScreen;
}

namespace tapcast::features::test {
namespace {

using shell::EUpgradeId;
using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// Makes a frame callback that adds one T and lets set fill it in. The callback holds its own copy
// of set, so it can be stored and run again; each run adds a fresh command.
template <class T>
std::function<void(plix::PlixSignalsContext&)> Cmd(std::function<void(T&)> set = {}) {
    return [set](plix::PlixSignalsContext& s) {
        T& cmd = s.Get<T>().Add();
        if (set) set(cmd);
    };
}

// Fills the current stage by ticks, opens its reward screen, takes the reward and moves on;
// the lines of the frame that applied the reward.
Lines TakeStageReward(EconomyWorld& world) {
    // The bound of 400 frames turns a stage that never fills into a failed expectation instead of
    // an endless loop.
    for (int i = 0; i < 400 && !world.Subs().IsStageFull(); ++i) world.Frame();
    EXPECT_TRUE(world.Subs().IsStageFull());
    EXPECT_TRUE(Has(world.Frame(Cmd<SubsNextStageCmd>()), "show UiSubsStageRewardScreen"));
    // The frame of the command itself must not pay yet; the reward is due in the following frame,
    // whose lines are returned.
    EXPECT_FALSE(Has(world.Frame(Cmd<SubsApplyStageRewardCmd>()), "applied SubsStageReward"));
    const Lines applied = world.Frame();
    EXPECT_TRUE(Has(world.Frame(Cmd<SubsNextStageConfirmCmd>()), "next stage"));
    return applied;
}

TEST(GoldEconomyTest, StageRewardsEarnGoldThatUpgradesSpend) {
    EconomyWorld world;
    for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 1;  // income for the money part
    world.Start();
    world.EndStartupSwitch();
    // Worked out before the stage is filled, so the expected amount does not depend on the reward
    // under test.
    const float money = world.Rewards().GetMoneyRewardBase() * 2;
    ASSERT_GT(money, 0);

    const Lines first = TakeStageReward(world);
    // The whole frame is compared, which fixes the order of the lines and rules out extra ones.
    EXPECT_EQ(first, (Lines{"applied SubsStageReward", fmt::format("money {} SubsStageReward", money), "gold 7 SubsStageReward"}));
    EXPECT_EQ(world.Subs().Stage(), 1);
    TakeStageReward(world);
    // Two stages at 7 gold each.
    EXPECT_EQ(world.Gold().Gold(), 14);

    const auto buy = Cmd<UpgradePurchaseCmd>([](auto& c) { c.Id = EUpgradeId::PassiveIncome0; });
    // The first level costs 10, which leaves 4 of the 14 gold.
    EXPECT_EQ(world.Frame(buy), (Lines{"gold -10 Upgrade", "upgrade PassiveIncome0 1"}));
    // The next level costs 15, more than the 4 left: the shop opens and no gold moves.
    EXPECT_EQ(world.Frame(buy), (Lines{"show UiDonateShopScreen"}));
    EXPECT_EQ(world.Gold().Gold(), 4);
}

TEST(GoldEconomyTest, ThePiggyFillsOnPurchasesAtRandomAndIsBoughtThroughTheShop) {
    // Runs one seeded game in a world of its own and returns its piggy lines with the final base,
    // so two calls share no state.
    auto fills = [](std::uint64_t seed) {
        EconomyWorld world;
        world.Random().Seed(seed);
        // Area 0 gives 5 or 8 gold a fill, at equal chances.
        world.Configs().Donates->Piggy.FillGoldsAndChancesByArea[0] = {{{5, 1}, {8, 1}}};
        world.Start();
        // Enough money that no purchase fails for want of it.
        world.Game().Money = 1e9f;
        // Keeps the lines that begin with "piggy"; rfind from position 0 can match only at the
        // start.
        Lines piggy;
        // Nine levels over three items, one a frame: a fill every third.
        for (int i = 0; i < 9; ++i)
            for (const std::string& line : world.Frame(Cmd<StuffPurchaseCmd>([i](auto& c) {
                     c.Id = static_cast<shell::EStuffId>(i % 3);
                     c.LvlCount = 1;
                 })))
                if (line.rfind("piggy", 0) == 0) piggy.push_back(line);
        return std::make_pair(piggy, world.Gold().PiggyGoldBase());
    };
    const auto [lines, base] = fills(7);
    // Nine purchases with a fill every third make three fills.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(fills(7).first, lines);  // the same seed fills the same way
    // Every fill adds one of the area's golds to the base of 10.
    EXPECT_TRUE(base >= 10 + 3 * 5 && base <= 10 + 3 * 8) << base;

    EconomyWorld world;
    world.Start();
    // The base is written straight into the save, so the bonus is updated by hand before the total
    // is read.
    world.Game().PiggyGoldBase = 60;
    world.Gold().UpdatePiggyBonus();
    const int total = world.Gold().GoldInPiggyTotal();
    RewardApplyCmd& cmd = world.Signals().Get<RewardApplyCmd>().Add();
    // The reward is made with 1, yet the gold line below expects the piggy's total.
    cmd.Reward = world.Rewards().MakeFixed(std::make_shared<shell::RewardGoldPiggy>(), 1);
    cmd.Source = shell::ESource::Donate;
    cmd.SourceDonateId = shell::EDonateId::ShopPiggy;
    // The gold is paid first, then the base falls back to 10, and the purchase is reported last.
    EXPECT_EQ(world.Frame(), (Lines{"applied Donate", fmt::format("gold {} Donate", total), "piggy 10",
                                    fmt::format("piggy bought 0 {}", total)}));
    EXPECT_EQ(world.Gold().Gold(), total);
    EXPECT_EQ(world.Gold().PiggyNumber(), 1);
}

TEST(GoldEconomyTest, TheRelocationRewardIsPaidAtTheStartOfTheRunAfterItsScreenCloses) {
    EconomyWorld world;
    world.Start();
    // Every item halfway through area 0 and money for the rest: progress 1.
    for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 5;
    // Brings the spent money in line with the new levels before the rest is worked out from it;
    // the second update takes in the money just set.
    world.Area().ForceUpdateAll();
    world.Game().Money = world.Area().TotalMoneyInArea() - world.Area().CurrSpentMoney();
    world.Area().ForceUpdateAll();
    ASSERT_TRUE(world.Area().IsRelocAvailable());
    world.Frame(Cmd<AreaRelocateCmd>());
    // Allows three frames for the move; the assertion below catches one that never happens.
    for (int i = 0; i < 3 && world.Area().Area() == 0; ++i) world.Frame();
    ASSERT_EQ(world.Area().Area(), 1);
    EXPECT_TRUE(Has(world.Frame(), "show UiAreaRewardScreen"));

    const shell::ScreenType screen = shell::ScreenType::Of<UiAreaRewardScreen>();
    // The test raises the shown and hidden events itself, in the place of a real screen.
    world.Frame([&](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShownEvent>().Add().ScreenType = screen; });
    const float reward = world.Area().GetMoneyForAreaRelocate(1);
    ASSERT_GT(reward, 0);
    const float before = world.Game().Money;
    // Closing the screen only releases the reward; the money arrives in the next frame.
    EXPECT_FALSE(Has(world.Frame([&](plix::PlixSignalsContext& s) { s.Get<shell::ScreenHiddenEvent>().Add().ScreenType = screen; }),
                     "applied Relocation"));
    const Lines paid = world.Frame();
    EXPECT_EQ(paid, (Lines{"applied Relocation", fmt::format("money {} Relocation", reward)}));
    EXPECT_FLOAT_EQ(world.Game().Money, before + reward);
    // Once paid, the reward must not bring its screen up again.
    EXPECT_FALSE(Has(world.Frame(), "show UiAreaRewardScreen"));
}

}  // namespace
}  // namespace tapcast::features::test
