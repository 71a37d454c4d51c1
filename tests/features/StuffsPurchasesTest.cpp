/*
 * Sends purchase, gift, free raise and mode commands through whole frames and checks what comes
 * out: the events, the money charged and the saved model. A command is queued inside a frame,
 * priced from the item's current purchasing state, charged, and then either raises the level or
 * adds to the levels held back by a postponement. Most tests end by saving and loading the game,
 * because levels, money, held levels and mode must give the same states after a restart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/serializer/BinarySerializer.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features {
namespace {

using shell::EStuffId;

StuffPurchasedEvent Purchased(EStuffId id, int before, int after) {
    StuffPurchasedEvent e;
    e.Id = id;
    e.LvlBefore = before;
    e.LvlAfter = after;
    return e;
}

class StuffsPurchasesTest : public ::testing::Test {
protected:
    // The save as it would be written now, loaded into a fresh game: the same levels, money,
    // held levels and mode, and the same purchasing state for every item.
    void ExpectSameAfterSaveAndLoad() {
        std::string error;
        const auto bytes = platform::Serialize(world.Models());
        // A failed ASSERT_ leaves only this helper, not the calling test, which goes on with its
        // next step.
        ASSERT_FALSE(bytes.empty());
        const auto loaded = platform::Deserialize<shell::ModelsContext>(bytes, &error);
        ASSERT_NE(loaded, nullptr) << error;
        test::StuffsWorld again;
        // The second world shares the equipment config, so it prices and postpones by the same
        // settings. The loaded models have to be in place before Start, which works from them.
        again.Configs().Stuffs = world.Configs().Stuffs;
        again.UseModels(*loaded);
        again.Start();
        EXPECT_EQ(again.Game().Stuffs, world.Game().Stuffs);
        EXPECT_EQ(again.Game().StuffDelayedUpgrades, world.Game().StuffDelayedUpgrades);
        EXPECT_EQ(again.Game().Money, world.Game().Money);
        EXPECT_EQ(again.Game().IsStuffsPurchaseBulkMode, world.Game().IsStuffsPurchaseBulkMode);
        for (int i = 0; i < 17; ++i) {
            const auto id = static_cast<EStuffId>(i);
            // The loaded world has fresh states from its Start, while these may date from before a
            // direct write to the model, so they are refreshed before the comparison.
            world.State().ForceUpdateState(id);
            EXPECT_EQ(again.State().GetStuffPurchasingState(id), world.State().GetStuffPurchasingState(id)) << i;
        }
    }

    test::StuffsWorld world;
};

TEST_F(StuffsPurchasesTest, ASingleLevelChargesItsPriceAndIsSaved) {
    world.Game().Money = 100;
    world.Start();
    const auto frame = world.Buy(EStuffId::House, 7);  // the count of a paid purchase is not read
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::House, 1, 2)}));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-20}));
    EXPECT_FLOAT_EQ(world.Game().Money, 80);
    // With 80 left the bulk reach is still level 4 (27 + 38 = 65), yet House has to be reported:
    // its next price went from 20 to 27.
    EXPECT_NE(std::find(frame.readyChanged.begin(), frame.readyChanged.end(), EStuffId::House), frame.readyChanged.end());
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, ASecondPurchaseInTheFrameSeesTheMoneyTheFirstLeft) {
    world.Game().Money = 30;
    world.Start();
    const auto frame = world.Frame([](plix::PlixSignalsContext& s) {
        for (int i = 0; i < 2; ++i) {
            auto& cmd = s.Get<StuffPurchaseCmd>().Add();
            cmd.Id = EStuffId::House;
            cmd.LvlCount = 1;
        }
    });
    // The second command finds 10 left where level 3 costs 27 and is refused. Judged by the state
    // from the start of the frame, it would have bought again.
    EXPECT_EQ(frame.purchased.size(), 1u);
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-20}));
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::House), 2);
}

TEST_F(StuffsPurchasesTest, BulkModeBuysEveryAffordableLevelAndChargesTheirSum) {
    world.Game().Money = 100;
    world.Start();
    const auto frame = world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<StuffsBulkModeSwitchCmd>().Add();  // switched earlier in the same frame
        auto& cmd = s.Get<StuffPurchaseCmd>().Add();
        cmd.Id = EStuffId::House;
        cmd.LvlCount = 1;
    });
    EXPECT_EQ(frame.bulkSwitched, 1);
    // LvlCount 1 does not hold bulk mode back: 100 covers 20 + 27 + 38 = 85 for levels 2 to 4,
    // while level 5 would bring the sum to 189.
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::House, 1, 4)}));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-85}));
    EXPECT_FLOAT_EQ(world.Game().Money, 15);
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, AnUnlockBuysTheWholeFirstTierForTheUnlockPrice) {
    world.Game().Money = 300;
    world.Start();
    const auto frame = world.Buy(EStuffId::Mic);
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::Mic, 0, 5)}));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-204}));
    EXPECT_FALSE(world.Stuffs().IsStuffLockedByDefaultNow(EStuffId::Mic));
    ExpectSameAfterSaveAndLoad();

    world.Game().Money = 203;
    EXPECT_TRUE(world.Buy(EStuffId::Light).purchased.empty());  // not enough for the whole tier
    EXPECT_FLOAT_EQ(world.Game().Money, 203);
}

TEST_F(StuffsPurchasesTest, ATierCrossingPurchaseChargesInFullAndMayBeHeldBack) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Game().Money = 300;
    world.Start();
    // The list runs in id order, House at 0 and Cam at 5. Both stand at 4, so their next level is
    // a tier boundary.
    world.SetLevels({4, 1, 1, 1, 1, 4, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});

    auto frame = world.Buy(EStuffId::House);  // no postponement settings
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::House, 4, 5)}));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-104}));
    EXPECT_TRUE(frame.postponed.empty());

    frame = world.Buy(EStuffId::Cam);
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-104}));
    // The held crossing is paid for now while the level stays at 4. Equal levels in this event
    // therefore do not mean that nothing was bought.
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::Cam, 4, 4)}));  // one below the boundary
    ASSERT_EQ(frame.postponed.size(), 1u);
    EXPECT_TRUE(frame.postponed[0].IsActive);
    EXPECT_EQ(frame.postponed[0].Id, EStuffId::Cam);
    EXPECT_EQ(frame.postponed[0].LvlMilestone, 5);
    EXPECT_EQ(frame.postponed[0].UpgradeDurationConfig, std::chrono::seconds(60));
    EXPECT_EQ(frame.postponed[0].UpgradeDurationActual, std::chrono::milliseconds(0));
    EXPECT_EQ(world.Game().StuffDelayedUpgrades[5].PendingLevels, 1);
    EXPECT_EQ(world.State().GetStuffPurchasingState(EStuffId::Cam).State,
              EStuffPurchasingState::DelayedUpgrade);  // 92 left, the level after the held one costs 174
    ExpectSameAfterSaveAndLoad();
}

// Levels bought while a tier crossing is held build on the held level: each is priced as the
// level it becomes, the caps count from there, and the held level is never bought twice.
TEST_F(StuffsPurchasesTest, PurchasesDuringAPostponementBuildOnTheHeldLevels) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Game().Money = 1e6f;
    world.Start();
    // Tripod, Mic and Light at 5 keep the neighbour cap out of the way. With Mic and Light locked
    // it would be 9, the same as the area's end, and the last refusal below could come from
    // either.
    world.SetLevels({1, 1, 1, 1, 1, 4, 5, 5, 5, 1, 1, 0, 1, 1, 1, 1, 1});
    world.Buy(EStuffId::Cam);
    ASSERT_EQ(world.Game().StuffDelayedUpgrades[5].PendingLevels, 1);
    const float timer = static_cast<float>(world.Game().StuffDelayedUpgrades[5].UpgradeTimer);

    // What the item's row reads is what the purchase then charges.
    StuffPurchasingStateDTO shown = world.State().GetStuffPurchasingState(EStuffId::Cam);
    // Level 5 is already paid for and held, so the next price is that of level 6, 174; counting
    // from level 4 would charge the 104 of level 5 again.
    EXPECT_FLOAT_EQ(shown.LevelsCost, world.Cost().GetLvlCost(6));
    EXPECT_EQ(shown.LevelsCount, 1);
    auto frame = world.Buy(EStuffId::Cam);
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-world.Cost().GetLvlCost(6)}));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-shown.LevelsCost}));
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::Cam, 4, 4)}));
    EXPECT_EQ(world.Game().StuffDelayedUpgrades[5].PendingLevels, 2);

    world.Game().IsStuffsPurchaseBulkMode = true;
    shown = world.State().GetStuffPurchasingState(EStuffId::Cam);
    EXPECT_EQ(shown.LevelsCount, 3);
    frame = world.Buy(EStuffId::Cam);  // 7 to 9: the area's last level
    // The sum is 308 + 570 + 1088 = 1966. The tier cap counted from the held level 6 is 10, so it
    // is the area's end at 9 that stops the purchase. From 4 to 9, five levels are then held.
    EXPECT_FLOAT_EQ(frame.moneyDeltas.at(0),
                    -(world.Cost().GetLvlCost(7) + world.Cost().GetLvlCost(8) + world.Cost().GetLvlCost(9)));
    EXPECT_EQ(frame.moneyDeltas, (std::vector<float>{-shown.LevelsCost}));
    EXPECT_EQ(world.Game().StuffDelayedUpgrades[5].PendingLevels, 5);
    EXPECT_EQ(static_cast<float>(world.Game().StuffDelayedUpgrades[5].UpgradeTimer), timer) << "the wait goes on";
    EXPECT_EQ(world.Stuffs().GetStuffLvlWithHeld(EStuffId::Cam), 9);
    EXPECT_TRUE(world.Buy(EStuffId::Cam).purchased.empty()) << "the area's end holds the held levels too";
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, VideosAndTicketsShortenTheItemQueuedFirst) {
    world.PostponeTierUpgrades(EStuffId::Cam);
    world.Game().Money = 300;
    world.Start();
    world.SetLevels({1, 1, 1, 1, 1, 4, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    world.Buy(EStuffId::Cam);
    ASSERT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);

    const auto reward = [](plix::PlixSignalsContext& s, shell::EAdId id, bool ticket) {
        if (ticket)
            s.Get<AdSkipTicketUsedEvent>().Add().Id = id;
        else
            s.Get<AdWatchedEvent>().Add().Id = id;
    };
    world.Frame([&](plix::PlixSignalsContext& s) { reward(s, shell::EAdId::AdStuffDelayedUpgrade, false); });
    EXPECT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);  // nothing queued
    // A request that did not pay is dropped at the end of its run: a later reward of the
    // placement finds nothing queued.
    world.Frame([](plix::PlixSignalsContext& s) { s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = EStuffId::Cam; });
    world.Frame([&](plix::PlixSignalsContext& s) { reward(s, shell::EAdId::AdStuffDelayedUpgrade, true); });
    EXPECT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);
    world.Frame([&](plix::PlixSignalsContext& s) {
        s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = EStuffId::Cam;
        reward(s, shell::EAdId::AdMoney, false);
    });
    EXPECT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 60);  // another placement
    // The request and a reward of its own placement have to come in the same frame. Each such pair
    // takes 10 s off, 60 to 50 to 40, and RVsCount counts the ticket as well as the video.
    world.Frame([&](plix::PlixSignalsContext& s) {
        s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = EStuffId::Cam;
        reward(s, shell::EAdId::AdStuffDelayedUpgrade, true);
    });
    EXPECT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 50);
    world.Frame([&](plix::PlixSignalsContext& s) {
        s.Get<StuffDecreaseUpgradeTimerCmd>().Add().Id = EStuffId::Cam;
        reward(s, shell::EAdId::AdStuffDelayedUpgrade, false);
    });
    EXPECT_EQ(world.Stuffs().GetPostponedUpgradeTimer(EStuffId::Cam), 40);
    EXPECT_EQ(world.Game().StuffDelayedUpgrades[5].RVsCount, 2);
}

TEST_F(StuffsPurchasesTest, AGiftPassesTheCapsAndChargesNothing) {
    world.Start();
    world.SetLevels({8, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    const auto frame = world.Buy(EStuffId::House, 5, true);
    // A free purchase does read its count. 8 + 5 = 13 passes the area's end at 9, the tier
    // boundary at 10 and the cap set by the neighbours Car and Road at 1.
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::House, 8, 13)}));
    EXPECT_TRUE(frame.moneyDeltas.empty());
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, AFreeRaiseReportsTheLevelReallyGiven) {
    world.Start();
    // The number is the level to reach, not the levels to add: 40 is cut to 29, and a target of 1
    // for an item at 1 gives no event.
    auto frame = world.RaiseFree(EStuffId::Car, 40);  // beyond MaxLvl 29
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::Car, 1, 29)}));
    EXPECT_EQ(world.Stuffs().GetStuffLvl(EStuffId::Car), 29);
    frame = world.RaiseFree(EStuffId::Road, 1);  // already there
    EXPECT_TRUE(frame.purchased.empty());
    frame = world.RaiseFree(EStuffId::Road, 10);
    EXPECT_EQ(frame.purchased, (std::vector{Purchased(EStuffId::Road, 1, 10)}));
    EXPECT_TRUE(frame.moneyDeltas.empty());
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, TwoSwitchesInAFrameFlipBulkModeOnce) {
    world.Start();
    const auto frame = world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<StuffsBulkModeSwitchCmd>().Add();
        s.Get<StuffsBulkModeSwitchCmd>().Add();
    });
    // Handled one by one, the two commands would cancel out and leave the mode off.
    EXPECT_EQ(frame.bulkSwitched, 1);
    EXPECT_TRUE(world.Game().IsStuffsPurchaseBulkMode);
    ExpectSameAfterSaveAndLoad();
}

TEST_F(StuffsPurchasesTest, ReadyChangesFollowMoneyWindowsAndRelocations) {
    world.Game().Money = 30;
    world.Start();
    // This frame takes up reports still due from Start, so that the next ones show the effect of
    // money alone.
    world.Frame();
    // 30 -> 40: no item's window breaks (House-like items buy one level until 47).
    auto frame = world.Frame([&](plix::PlixSignalsContext& s) {
        world.Game().Money = 40;
        s.Get<shell::MoneyChangedEvent>().Add().Delta = 10;
    });
    EXPECT_TRUE(frame.readyChanged.empty());
    frame = world.Frame([&](plix::PlixSignalsContext& s) {
        world.Game().Money = 50;
        s.Get<shell::MoneyChangedEvent>().Add().Delta = 10;
    });
    // 50 passes 47, the 20 + 27 for levels 2 and 3. The three locked items still wait for 204,
    // which leaves 17 - 3 = 14. The relocation below reports the locked ones too.
    EXPECT_EQ(frame.readyChanged.size(), 14u);  // every unlocked item now reaches level 3
    frame = world.Frame([](plix::PlixSignalsContext& s) { s.Get<shell::AreaRelocatedEvent>().Add(); });
    EXPECT_EQ(frame.readyChanged.size(), 17u);
}

}  // namespace
}  // namespace tapcast::features

namespace tapcast::features {
namespace {

// An id no item has (a bad command value) is refused before the purchasing state writes
// anywhere: a clear out-of-range error, and every item's state as it was.
TEST(StuffsPurchasingStateIds, AnIdOutsideTheItemsThrowsAndChangesNothing) {
    test::StuffsWorld world;
    world.Game().Money = 100;
    world.Start();
    const StuffPurchasingStateDTO before = world.State().GetStuffPurchasingState(EStuffId::House);
    // Ids run from 0 to 16, so -1 and 17 are the nearest values outside on either side.
    for (const int bad : {-1, 17, 99}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(world.State().ForceUpdateState(static_cast<EStuffId>(bad)), std::out_of_range);
        EXPECT_THROW((void)world.State().GetStuffPurchasingState(static_cast<EStuffId>(bad)), std::out_of_range);
    }
    // The refresh makes the comparison cover the data the state is computed from, not just a
    // cached result from before the bad calls.
    world.State().ForceUpdateState(EStuffId::House);
    EXPECT_EQ(world.State().GetStuffPurchasingState(EStuffId::House), before);
}

}  // namespace
}  // namespace tapcast::features
