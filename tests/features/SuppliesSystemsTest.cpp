/*
 * Runs the supplies systems frame by frame over a SuppliesWorld and checks what a player would
 * notice. A purchase command charges gold and fills the inventory, a use command takes one item
 * out, and an apply command starts a boost or pays a rewind; with buy-and-use all three steps
 * happen in one frame. Use and Purchase go through that chain, while Apply enters at its last step
 * with a value and a duration of the test's choosing. Configs and saves are set before Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "features/supplies/Configs/ConfigSupplies.h"
#include "features/supplies/Services/SuppliesHelper.h"
#include "tests/features/SuppliesWorld.h"

namespace tapcast::features::test {
namespace {

using shell::ESoundType;
using shell::ESource;
using shell::ESupplyId;

std::size_t Index(ESupplyId id) { return static_cast<std::size_t>(id); }

// Buying in each mode, with and without using at once, with the gold just enough or one
// short. The shop's buy-and-use always buys one at the single price.
TEST(SuppliesSystemsTest, PurchasesChargeTheModesPriceOrOpenTheShop) {
    struct Case {
        const char* name;
        bool bulk;
        bool isUse;
        int gold;
        int charged;  // 0: not bought
        int added;
        int left;  // in the inventory after the frame
    };
    // A single supply costs 10 and a bulk of five costs 40. In the buy-and-use rows one is added
    // and used in the same frame, so nothing is left.
    const Case cases[] = {
        {"single", false, false, 10, 10, 1, 1},
        {"single, one short", false, false, 9, 0, 0, 0},
        {"bulk", true, false, 40, 40, 5, 5},
        {"bulk, one short", true, false, 39, 0, 0, 0},
        {"single and use", false, true, 10, 10, 1, 0},
        {"bulk mode, shop buy and use", true, true, 10, 10, 1, 0},
        {"bulk mode, shop buy and use, one short", true, true, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SuppliesWorld world;
        world.Game().Gold = c.gold;
        world.Start();
        world.Supplies().SetBulkPurchaseMode(c.bulk);
        const SuppliesFrame frame = world.Purchase(ESupplyId::PassiveIncomeBoost, c.isUse);
        EXPECT_EQ(world.Supplies().GetCount(ESupplyId::PassiveIncomeBoost), c.left);
        // A purchase that cannot be paid changes neither gold nor inventory. It opens the shop
        // once and plays the plain tap sound.
        if (c.charged == 0) {
            EXPECT_EQ(frame.shopShows, 1);
            EXPECT_EQ(frame.sounds, std::vector{ESoundType::ButtonTap});
            EXPECT_TRUE(frame.goldDeltas.empty());
            EXPECT_TRUE(frame.purchased.empty());
            EXPECT_EQ(world.Game().Gold, c.gold);
            continue;
        }
        EXPECT_EQ(frame.shopShows, 0);
        // Braces make a list holding this one number; parentheses would make it a size.
        EXPECT_EQ(frame.goldDeltas, std::vector{-c.charged});
        EXPECT_EQ(world.Game().Gold, c.gold - c.charged);
        ASSERT_EQ(frame.purchased.size(), 1u);
        EXPECT_EQ(frame.purchased[0].Count, c.added);
        EXPECT_EQ(frame.sounds, std::vector{ESoundType::StuffsScreenPurchase});
        // Bought, taken and applied in one run.
        EXPECT_EQ(frame.applied.size(), c.isUse ? 1u : 0u);
        EXPECT_EQ(world.Supplies().IsGoing(ESupplyId::PassiveIncomeBoost), c.isUse);
    }
}

TEST(SuppliesSystemsTest, TwoSwitchesInAFrameFlipBulkModeOnceAndItIsOffAtTheNextStart) {
    SuppliesWorld world;
    world.Start();
    int switched = 0;
    world.Frame(
        [](plix::PlixSignalsContext& s) {
            s.Get<SuppliesBulkModeSwitchCmd>().Add();
            s.Get<SuppliesBulkModeSwitchCmd>().Add();
        },
        [&](plix::PlixSignalsContext& s) { switched = s.Get<SuppliesBulkModeSwitchedEvent>().Count(); });
    // If both commands counted, the mode would be back to off.
    EXPECT_TRUE(world.Supplies().IsBulkPurchaseMode());
    EXPECT_EQ(switched, 1);
    world.Frame([](plix::PlixSignalsContext& s) { s.Get<SuppliesBulkModeSwitchCmd>().Add(); });
    EXPECT_FALSE(world.Supplies().IsBulkPurchaseMode());
    // Bulk mode is switched on once more, so the next world takes over the save of a game that had
    // it on.
    world.Frame([](plix::PlixSignalsContext& s) { s.Get<SuppliesBulkModeSwitchCmd>().Add(); });

    SuppliesWorld again;
    again.Models() = world.Models();
    again.Start();
    EXPECT_FALSE(again.Supplies().IsBulkPurchaseMode());
}

TEST(SuppliesSystemsTest, UseTakesOneWithTheShopValueAndAnEmptyInventoryDoesNothing) {
    SuppliesWorld world;
    world.Game().Area = 2;
    world.Start();
    // Nothing has been added yet, so the command must leave no trace: no use, no applied event and
    // no fireboost start.
    SuppliesFrame frame = world.Use(ESupplyId::Fireboost);
    EXPECT_TRUE(frame.used.empty());
    EXPECT_TRUE(frame.applied.empty());
    EXPECT_TRUE(frame.fireboostStarts.empty());

    world.Supplies().AddCount(ESupplyId::Fireboost, 2);
    frame = world.Use(ESupplyId::Fireboost);
    EXPECT_EQ(frame.used, std::vector{ESupplyId::Fireboost});
    EXPECT_EQ(world.Supplies().GetCount(ESupplyId::Fireboost), 1);
    ASSERT_EQ(frame.fireboostStarts.size(), 1u);
    EXPECT_FLOAT_EQ(frame.fireboostStarts[0].Mult, 5);  // 4 + 0.5 x area 2
    EXPECT_FLOAT_EQ(frame.fireboostStarts[0].Duration, 100);
    ASSERT_EQ(frame.applied.size(), 1u);
    // For the fireboost the applied value is its duration, 100; the multiplier of 5 goes out in
    // the start signal.
    EXPECT_FLOAT_EQ(frame.applied[0].Value, 100);
    // The supply's own seconds stay 0: the fireboost keeps its time.
    EXPECT_FALSE(world.Supplies().IsGoing(ESupplyId::Fireboost));
    EXPECT_TRUE(world.Fireboost().IsGoing());
}

TEST(SuppliesSystemsTest, TwoPassiveBoostsAddUpRaiseIncomeAndEndWithOneTimeout) {
    SuppliesWorld world;
    world.Start();
    // One frame runs before the base income is read, so the later comparisons start from a world
    // whose systems have run.
    world.Frame();
    const float base = world.Income().PassiveFull();
    ASSERT_GT(base, 0);
    world.Supplies().AddCount(ESupplyId::PassiveIncomeBoost, 2);
    world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<SupplyUseCmd>().Add().Id = ESupplyId::PassiveIncomeBoost;
        s.Get<SupplyUseCmd>().Add().Id = ESupplyId::PassiveIncomeBoost;
    });
    EXPECT_FLOAT_EQ(world.Supplies().GetSecsLeft(ESupplyId::PassiveIncomeBoost), 600);
    // Two boosts add time, 300 + 300, but not strength: income is three times the base and not
    // nine.
    EXPECT_FLOAT_EQ(world.Income().PassiveFull(), 3 * base);

    SuppliesFrame played = world.Play(598);
    EXPECT_TRUE(played.timeouts.empty());
    EXPECT_TRUE(world.Supplies().IsGoing(ESupplyId::PassiveIncomeBoost));
    // 598 + 3 seconds pass the 600 mark, and the two uses end together with a single timeout.
    played = world.Play(3);
    EXPECT_EQ(played.timeouts, std::vector{ESupplyId::PassiveIncomeBoost});
    EXPECT_EQ(world.Supplies().GetSecsLeft(ESupplyId::PassiveIncomeBoost), 0.f);
    EXPECT_FLOAT_EQ(world.Income().PassiveFull(), base);
}

TEST(SuppliesSystemsTest, ATapBoostRaisesTapIncomeUntilItTimesOut) {
    SuppliesWorld world;
    world.Start();
    world.Frame();
    const float base = world.Income().TapFull();
    ASSERT_GT(base, 0);
    world.Supplies().AddCount(ESupplyId::TapIncomeBoost, 1);
    world.Use(ESupplyId::TapIncomeBoost);
    EXPECT_FLOAT_EQ(world.Income().TapFull(), 2 * base);
    // The boost ends within these 61 seconds, and tap income must then be back at its base.
    const SuppliesFrame played = world.Play(61);
    EXPECT_EQ(played.timeouts, std::vector{ESupplyId::TapIncomeBoost});
    EXPECT_FLOAT_EQ(world.Income().TapFull(), base);
}

TEST(SuppliesSystemsTest, TimeAwayEndsABoostAtTheFirstCheckAndNeverBelowZero) {
    SuppliesWorld world;
    world.Start();
    // Value comes before duration: a factor of 2 for 100 seconds, then 9000 seconds of hold. An
    // absence of 7200 ends the first and leaves the second 1800.
    world.Apply(ESupplyId::TapIncomeBoost, 2, 100);
    world.Apply(ESupplyId::UnlimitedHold, 1, 9000);
    world.Away(7200);
    const SuppliesFrame frame = world.Frame();
    EXPECT_EQ(frame.timeouts, std::vector{ESupplyId::TapIncomeBoost});
    EXPECT_EQ(world.Supplies().GetSecsLeft(ESupplyId::TapIncomeBoost), 0.f);
    // The tolerance of 1 leaves room for the time of the frame itself.
    EXPECT_NEAR(world.Supplies().GetSecsLeft(ESupplyId::UnlimitedHold), 9000 - 7200, 1);
}

TEST(SuppliesSystemsTest, SavedRunningBoostsGoOnCountingDownAfterAStart) {
    SuppliesWorld world;
    world.Game().Supplies = SuppliesHelper::CreateSuppliesModels();
    // CreateSuppliesModels puts the records in id order, so the id can serve as the index.
    world.Game().Supplies[Index(ESupplyId::UnlimitedHold)].SecsLeft = 2;
    world.Start();
    const SuppliesFrame frame = world.Play(3);
    EXPECT_EQ(frame.timeouts, std::vector{ESupplyId::UnlimitedHold});
}

// A rewind pays its share of the current area's price as a reward from the supplies.
TEST(SuppliesSystemsTest, RewindsPayAShareOfTheAreaPrice) {
    struct Case {
        ESupplyId id;
        float share;
    };
    // The last case gives Rewind1 a share of 0, to see that a worthless rewind still raises its
    // event but pays no money.
    for (const Case& c : {Case{ESupplyId::Rewind0, 0.05f}, Case{ESupplyId::Rewind1, 0.1f}, Case{ESupplyId::Rewind2, 0.3f},
                          Case{ESupplyId::Rewind1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        SuppliesWorld world;
        world.Start();
        const float price = world.Area().TotalMoneyInArea();
        ASSERT_GT(price, 0);
        const float moneyBefore = world.Game().Money;
        const SuppliesFrame frame = world.Apply(c.id, c.share, 0);
        ASSERT_EQ(frame.applied.size(), 1u);
        EXPECT_FLOAT_EQ(frame.applied[0].Value, price * c.share);
        std::vector<shell::MoneyChangedEvent> rewards;
        // The frame may carry ordinary income too, so the reward is picked out by its source. For
        // the same reason the money check further down asks for at least the reward and not an
        // exact sum.
        for (const auto& m : frame.money)
            if (m.Source == ESource::Supplies) rewards.push_back(m);
        if (c.share > 0) {
            ASSERT_EQ(rewards.size(), 1u);
            EXPECT_FLOAT_EQ(rewards[0].Delta, price * c.share);
            EXPECT_TRUE(rewards[0].IsReward);
        } else {
            EXPECT_TRUE(rewards.empty());  // worth nothing: nothing paid, the event still comes
        }
        EXPECT_GE(world.Game().Money, moneyBefore + price * c.share);
        // The competition is off: no subscribers.
        EXPECT_TRUE(frame.subsDeltas.empty());
        // Rewinds act at once and leave no running seconds behind.
        EXPECT_FALSE(world.Supplies().IsAnyGoing());
    }
}

// With the streamer competition and its time-leap reward both on, a rewind also pays the
// subscribers of its seconds away (600, 3600, 18000), by the area's offline segments: here a
// gain of 2 a second, full for 1000 s, then half for 10000 s, nothing after.
TEST(SuppliesSystemsTest, RewindsPayTheSubscribersOfTheirSecondsWhenTheCompetitionAllows) {
    struct Case {
        ESupplyId id;
        bool isEnabled;
        bool onTimeLeap;
        float subs;  // 0: none paid
    };
    // Rewind0: 600 s x 2 = 1200. Rewind1: 1000 x 2, then 2600 x 2 x 0.5, makes 4600. Rewind2: 2000
    // + 10000 = 12000, and its last 7000 seconds earn nothing. Switching off either flag brings
    // the subscribers to none.
    const Case cases[] = {
        {ESupplyId::Rewind0, true, true, 1200},   {ESupplyId::Rewind1, true, true, 4600},
        {ESupplyId::Rewind2, true, true, 12000},  {ESupplyId::Rewind1, false, true, 0},
        {ESupplyId::Rewind1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.id) << " " << c.isEnabled << c.onTimeLeap);
        SuppliesWorld world;
        ConfigSubs& subs = *world.Configs().Subs;
        // One huge stage with a gain of 2 keeps the rate fixed, as no case comes near its end.
        subs.Stages = {{0, 1e9f, 2}};
        subs.FinalStagesCount = 1;
        // All three areas get the same segments, so the result does not hang on the current area.
        subs.OfflineGenByArea.assign(3, ConfigSubs::OfflineForArea{{{1000, 1}, {10000, 0.5f}}});
        world.Configs().StreamerCompetition->IsEnabled = c.isEnabled;
        world.Configs().StreamerCompetition->EnableSubsRewardOnTimeLeap = c.onTimeLeap;
        world.Start();
        const SuppliesFrame frame = world.Apply(c.id, 0.1f, 0);
        if (c.subs > 0) {
            ASSERT_EQ(frame.subsDeltas.size(), 1u);
            EXPECT_FLOAT_EQ(frame.subsDeltas[0], c.subs);
            EXPECT_FLOAT_EQ(world.Game().Subs, c.subs);
        } else {
            EXPECT_TRUE(frame.subsDeltas.empty());
        }
        ASSERT_EQ(frame.applied.size(), 1u);
        // The money share is the same in each case: the competition flags affect the subscribers
        // alone.
        EXPECT_FLOAT_EQ(frame.applied[0].Value, world.Area().TotalMoneyInArea() * 0.1f);
    }
}

TEST(SuppliesSystemsTest, AnUnknownSupplyIdIsDroppedWithoutStoppingTheFrame) {
    SuppliesWorld world;
    world.Start();
    const SuppliesFrame frame = world.Frame([](plix::PlixSignalsContext& s) {
        // The bad command comes first, so the hold behind it is applied only if the loop goes on
        // after dropping it.
        s.Get<SupplyApplyCmd>().Add().Id = static_cast<ESupplyId>(9);
        SupplyApplyCmd& hold = s.Get<SupplyApplyCmd>().Add();
        hold.Id = ESupplyId::UnlimitedHold;
        hold.Duration = 5;
    });
    ASSERT_EQ(frame.applied.size(), 1u);
    EXPECT_EQ(frame.applied[0].Id, ESupplyId::UnlimitedHold);
}

// A save from before some supplies existed (or a damaged one) gets empty records for the
// missing ids; what it had keeps its values.
TEST(SuppliesSystemsTest, ASaveLackingSupplyRecordsIsExtended) {
    SuppliesWorld world;
    // The records are out of id order on purpose of the check: Rewind1 sits at position 0, so a
    // lookup by position would read the wrong one.
    std::vector<shell::ModelSupply> saved(3);
    saved[0].Id = ESupplyId::Rewind1;
    saved[0].Count = 4;
    saved[1].Id = ESupplyId::UnlimitedHold;
    saved[1].SecsLeft = 30;
    saved[2].Id = static_cast<ESupplyId>(42);
    saved[2].Count = 8;
    world.Game().Supplies = saved;
    world.Start();
    // Two of the seven supplies are present, so five records are added. The one with id 42 counts
    // towards the size but stands for no known supply.
    EXPECT_EQ(world.Game().Supplies.size(), 3u + 5u);
    EXPECT_EQ(world.Supplies().GetCount(ESupplyId::Rewind1), 4);
    EXPECT_FLOAT_EQ(world.Supplies().GetSecsLeft(ESupplyId::UnlimitedHold), 30);
    for (int i = 0; i < world.Supplies().IdsCount(); ++i) {
        SCOPED_TRACE(i);
        const auto id = static_cast<ESupplyId>(i);
        if (id != ESupplyId::Rewind1) {
            // The 8 saved under the unknown id must not turn up under any other supply.
            EXPECT_EQ(world.Supplies().GetCount(id), 0);
        }
    }
    // An added record must work like a saved one: it can be filled and used.
    world.Supplies().AddCount(ESupplyId::Rewind2, 1);
    const SuppliesFrame frame = world.Use(ESupplyId::Rewind2);
    EXPECT_EQ(frame.used, std::vector{ESupplyId::Rewind2});
    EXPECT_EQ(world.Game().Supplies[2].Count, 8);  // the unknown record is kept as it was
}

}  // namespace
}  // namespace tapcast::features::test
