/*
 * Plays the move from one area to the next frame by frame in an AreaWorld and compares the events
 * and the game state after a frame with what that step should leave. A command frame takes the
 * missing money and grants the free raises, the next frame raises the items, and the one after it
 * changes the area. With the postponed mode on, a timed wait comes before the charge, and watched
 * ads or used tickets shorten it. Levels, money and ForceUpdateAll have to come before the
 * command, because an unavailable relocation drops it. The save tests copy the models of one world
 * into a second one and carry on there.
 */
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "tests/features/AreaWorld.h"

namespace tapcast::features {
// A declaration is enough here: the tests only use the type as the argument of ScreenType::Of.
class UiAreaRewardScreen;
}

namespace tapcast::features::test {
namespace {

using std::chrono::seconds;
using shell::EAdId;

// The free raises, the purchase events and the negative level count after the move are all
// compared with this number, so it has to follow the number of items in the area.
constexpr int kItems = 17;

// Every item halfway through the area and money for the rest: progress 1, `extra` left
// after the charge.
void MakeRelocationPossible(AreaWorld& world, float extra = 0) {
    // Levels run in tens per area: area 0 gives level 5, halfway to the 10 at which the items
    // leave it.
    const int area = world.Game().Area;
    world.SetAllLevels(area * 10 + 5);
    // Levels go first, because the unpaid rest of the area is worked out from them; ForceUpdateAll
    // then has to see both writes before availability is asked.
    world.Game().Money = world.AreaSvc().TotalMoneyInArea() - world.AreaSvc().CurrSpentMoney() + extra;
    world.AreaSvc().ForceUpdateAll();
    // A failed ASSERT only leaves this helper, and the calling test would run on with a relocation
    // that is not available.
    ASSERT_TRUE(world.AreaSvc().IsRelocAvailable());
}

// The item's name goes into the message, since the loop would otherwise not tell which one failed.
void ExpectEveryItemAt(AreaWorld& world, int lvl) {
    for (const shell::ModelStuff& s : world.Game().Stuffs) EXPECT_EQ(s.Lvl, lvl) << plix::EnumToString(s.Id);
}

// Builds the callback that a frame runs to add one ad event. The id is captured by value, so the
// callback may outlive this call; TEvent needs an Id field, which both the video and the ticket
// event have.
template <class TEvent>
std::function<void(plix::PlixSignalsContext&)> AdEvent(EAdId id) {
    return [id](plix::PlixSignalsContext& s) { s.Get<TEvent>().Add().Id = id; };
}

TEST(Relocation, CompletesTwoFramesAfterThePreStepAndRaisesEveryItem) {
    AreaWorld world;
    world.Start();
    EXPECT_EQ(world.Frame().missionStarted, 1);
    MakeRelocationPossible(world, 5);
    // Read before the command, because the finished move sets the spent money back to 0.
    const float missing = world.AreaSvc().TotalMoneyInArea() - world.AreaSvc().CurrSpentMoney();

    // The pre-step only charges and grants the raises; the purchases and the new area belong to
    // later frames.
    const AreaFrame pre = world.Relocate();
    ASSERT_EQ(pre.moneyDeltas.size(), 1u);
    EXPECT_FLOAT_EQ(pre.moneyDeltas[0], -missing);
    EXPECT_EQ(pre.freeRaisesForNextFrame, kItems);
    EXPECT_TRUE(world.Game().IsRelocationInProgress);
    EXPECT_TRUE(pre.postponed.empty());
    EXPECT_EQ(pre.relocated, 0);

    const AreaFrame raise = world.Frame();
    ASSERT_EQ(raise.purchased.size(), static_cast<std::size_t>(kItems));
    for (const StuffPurchasedEvent& e : raise.purchased) {
        EXPECT_EQ(e.LvlBefore, 5);
        EXPECT_EQ(e.LvlAfter, 10);
    }
    // The items already stand at 10, but the area changes one frame later.
    EXPECT_EQ(raise.relocated, 0);
    EXPECT_EQ(world.AreaSvc().Area(), 0);

    const AreaFrame done = world.Frame();
    EXPECT_EQ(done.relocated, 1);
    EXPECT_TRUE(done.moneyDeltas.empty());
    EXPECT_EQ(world.AreaSvc().Area(), 1);
    ExpectEveryItemAt(world, 10);
    EXPECT_FALSE(world.Game().IsRelocationInProgress);
    EXPECT_FALSE(world.AreaSvc().IsRelocateRewardGiven());
    // Exactly the extra 5 is left, so the charge was the missing sum and the free raises cost
    // nothing.
    EXPECT_FLOAT_EQ(world.Game().Money, 5);
    // The new area counts from its base level.
    EXPECT_EQ(world.AreaSvc().CurrLvlsPurchased(), -kItems);
    EXPECT_FLOAT_EQ(world.AreaSvc().CurrSpentMoney(), 0);
    // The first frame of the world reported a started mission; the move to area 1 must not report
    // another one.
    EXPECT_EQ(world.Frame().missionStarted, 0);
}

TEST(Relocation, RewardScreenIsAskedForUntilItClosesAndThenPaysOnce) {
    AreaWorld world;
    world.Start();
    MakeRelocationPossible(world);
    // Three frames: charge, raise, completion.
    world.Relocate();
    world.Frame();
    world.Frame();
    ASSERT_EQ(world.AreaSvc().Area(), 1);
    // Asked for twice in a row, because the request is repeated while no screen event has arrived.
    EXPECT_EQ(world.Frame().rewardScreenAsked, 1);
    EXPECT_EQ(world.Frame().rewardScreenAsked, 1);

    const shell::ScreenType screen = shell::ScreenType::Of<UiAreaRewardScreen>();
    world.Frame([&](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShownEvent>().Add().ScreenType = screen; });
    // Items arrive in area 1 at level 10, so level 11 is the next one to buy; the reward is twice
    // its cost.
    const float expected = world.Cost().GetLvlCost(11) * 2;
    EXPECT_FLOAT_EQ(world.AreaSvc().RelocateRewardMoney(), expected);
    const AreaFrame closed =
        world.Frame([&](plix::PlixSignalsContext& s) { s.Get<shell::ScreenHiddenEvent>().Add().ScreenType = screen; });
    ASSERT_EQ(closed.rewardsApplied.size(), 1u);
    EXPECT_FLOAT_EQ(closed.rewardsApplied[0], expected);
    // This flag ends the requests, as the next frame shows.
    EXPECT_TRUE(world.AreaSvc().IsRelocateRewardGiven());
    EXPECT_EQ(world.Frame().rewardScreenAsked, 0);
}

TEST(Relocation, CommandWithoutAvailabilityIsDroppedAndNotRemembered) {
    AreaWorld world;
    world.Start();
    world.Game().Money = 0;
    world.AreaSvc().ForceUpdateAll();
    EXPECT_TRUE(world.Relocate().moneyDeltas.empty());
    // Available later, but the old command is gone.
    MakeRelocationPossible(world);
    // Three frames are as long as a whole relocation takes, so a remembered command would show up
    // in them.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world.Frame().freeRaisesForNextFrame, 0);
    EXPECT_EQ(world.AreaSvc().Area(), 0);

    AreaWorld last;
    last.Game().Area = 2;
    last.Start();
    // Level 29 is one short of the 30 that would end area 2, and the huge sum below rules out
    // money as the reason for the refusal.
    last.SetAllLevels(29);
    last.Game().Money = 1e9f;
    last.AreaSvc().ForceUpdateAll();
    EXPECT_FALSE(last.AreaSvc().IsRelocAvailable());
    EXPECT_TRUE(last.Relocate().moneyDeltas.empty());
}

// A second command while the items are being raised must not charge again.
TEST(Relocation, CommandDuringTheRaiseDoesNotChargeTwice) {
    AreaWorld world;
    world.Start();
    // The large extra leaves enough for a second charge, so a missing charge cannot be blamed on
    // an empty purse.
    MakeRelocationPossible(world, 1e7f);
    EXPECT_EQ(world.Relocate().moneyDeltas.size(), 1u);
    EXPECT_TRUE(world.Relocate().moneyDeltas.empty());
    // The third call is also the third frame, so the relocation keeps its pace despite the
    // repeated commands.
    EXPECT_EQ(world.Relocate().relocated, 1);
    EXPECT_EQ(world.AreaSvc().Area(), 1);
}

// Starts in area 0 with the wait switched on and a relocation ready. The configuration is written
// before Start. One ad takes 30 seconds off a wait of 60, so two ads cover it.
class RelocationWait : public ::testing::Test {
protected:
    void SetUp() override {
        world.Area().IsPostponedAreaRelocateEnabled = true;
        world.Area().AreaRelocateDurations = {60, 60, 120};
        world.Area().RelocateDurationDecreaseAmountPerRV = {30, 30, 30};
        world.Start();
        MakeRelocationPossible(world);
    }

    // Frames until the relocation completes; false when it does not within `secs`.
    bool PlayUntilRelocated(double secs) {
        // Counts 60 frames to a second: 0.1 gives six frames. The frame that completes the move is
        // consumed, and its other events are lost to the caller.
        for (int i = 0; i < secs * 60; ++i)
            if (world.Frame().relocated) return true;
        return false;
    }

    AreaWorld world;
};

TEST_F(RelocationWait, StartsAWaitAndRelocatesWhenItRunsOut) {
    const AreaFrame start = world.Relocate();
    ASSERT_EQ(start.postponed.size(), 1u);
    // The event names the area being moved to, while the current one is still 0.
    EXPECT_EQ(start.postponed[0].Area, 1);
    EXPECT_TRUE(start.postponed[0].IsActive);
    EXPECT_EQ(start.postponed[0].UpgradeDurationConfig, seconds(60));
    EXPECT_EQ(start.postponed[0].UpgradeDurationActual, seconds(0));
    // The money is taken when the wait ends, not when it starts.
    EXPECT_TRUE(start.moneyDeltas.empty());
    EXPECT_TRUE(world.AreaSvc().IsPostponedRelocate());

    const AreaFrame half = world.Play(30);
    EXPECT_TRUE(half.moneyDeltas.empty());
    EXPECT_NEAR(world.Game().CurrentRelocateTimer, 30, 1);
    // Further commands during the wait change nothing.
    EXPECT_TRUE(world.Relocate().postponed.empty());

    // 30 and 35 seconds pass the 60 of the wait, and the remaining seconds leave room for the
    // charge, the raise and the completion.
    const AreaFrame rest = world.Play(35);
    ASSERT_EQ(rest.postponed.size(), 1u);
    EXPECT_FALSE(rest.postponed[0].IsActive);
    EXPECT_EQ(rest.postponed[0].UpgradeDurationActual, seconds(60));
    EXPECT_EQ(rest.postponed[0].RVsCount, 0);
    EXPECT_EQ(rest.moneyDeltas.size(), 1u);
    EXPECT_EQ(rest.relocated, 1);
    EXPECT_EQ(world.AreaSvc().Area(), 1);
    ExpectEveryItemAt(world, 10);
}

TEST_F(RelocationWait, VideosAndTicketsOfItsPlacementShortenIt) {
    world.Relocate();
    // Other placements and ads outside the wait count for nothing.
    world.Frame(AdEvent<AdWatchedEvent>(EAdId::AdStuffDelayedUpgrade));
    EXPECT_EQ(world.Game().RelocateRVs, 0);
    world.Frame(AdEvent<AdWatchedEvent>(EAdId::AdDelayedAreaRelocate));
    EXPECT_EQ(world.Game().RelocateRVs, 1);
    EXPECT_EQ(world.Game().CurrentRelocateTimer, 30);
    // A ticket counts like a video: 30 and 30 seconds use up the 60, so the wait ends with two RVs
    // and 0 seconds actually waited.
    const AreaFrame end = world.Frame(AdEvent<AdSkipTicketUsedEvent>(EAdId::AdDelayedAreaRelocate));
    ASSERT_EQ(end.postponed.size(), 1u);
    EXPECT_EQ(end.postponed[0].RVsCount, 2);
    EXPECT_EQ(end.postponed[0].UpgradeDurationActual, seconds(0));
    EXPECT_EQ(end.moneyDeltas.size(), 1u);
    EXPECT_TRUE(PlayUntilRelocated(0.1));
    EXPECT_EQ(world.Game().RelocateRVs, 0);
    // With the wait over and its counter reset, the same placement must not count again.
    world.Frame(AdEvent<AdWatchedEvent>(EAdId::AdDelayedAreaRelocate));
    EXPECT_EQ(world.Game().RelocateRVs, 0);
}

TEST_F(RelocationWait, TwoDecreasesThatEndItInOneFrameChargeOnce) {
    world.Relocate();
    const AreaFrame end = world.Frame([](plix::PlixSignalsContext& s) {
        // The second ad already brings the wait to its end (30 + 30 = 60); the third arrives in
        // the same frame, is still counted, and must not cause another charge.
        for (int i = 0; i < 3; ++i) s.Get<AdWatchedEvent>().Add().Id = EAdId::AdDelayedAreaRelocate;
    });
    EXPECT_EQ(end.moneyDeltas.size(), 1u);
    EXPECT_EQ(end.freeRaisesForNextFrame, kItems);
    EXPECT_EQ(world.Game().RelocateRVs, 3);
}

TEST_F(RelocationWait, OwnersOfTheNoAdsProductRelocateAtOnce) {
    // Ownership is looked at when the command comes, so setting it after Start is enough to skip
    // the wait.
    world.Game().IsNoAdsFullPurchased = true;
    const AreaFrame pre = world.Relocate();
    EXPECT_TRUE(pre.postponed.empty());
    EXPECT_EQ(pre.moneyDeltas.size(), 1u);
}

TEST_F(RelocationWait, StoppedFromOutsideEndsWithoutReportOrRelocation) {
    world.Relocate();
    world.AreaSvc().ForceStopPostponedRelocate();
    const AreaFrame f = world.Frame();
    EXPECT_TRUE(f.postponed.empty());
    EXPECT_TRUE(f.moneyDeltas.empty());
    EXPECT_EQ(world.Game().CurrentRelocateDuration, 60);
    // The owner's direct path shows that the stop left the relocation available: the next command
    // charges at once.
    world.Game().IsNoAdsFullPurchased = true;
    EXPECT_EQ(world.Relocate().moneyDeltas.size(), 1u);
}

TEST_F(RelocationWait, SaveInTheMiddleLoadsBackToTheSameStateAndCountsTheTimeAway) {
    world.Relocate();
    world.Play(20);
    const nlohmann::json saved = world.Models();

    // The second world needs the same wait settings before Start; the decrease per ad is left out
    // because no ad is watched in it.
    AreaWorld loaded;
    loaded.Area().IsPostponedAreaRelocateEnabled = true;
    loaded.Area().AreaRelocateDurations = {60, 60, 120};
    loaded.UseModels(saved.get<shell::ModelsContext>());
    loaded.Start();
    // Compared before the first frame, so that loading alone must not change the models.
    EXPECT_EQ(nlohmann::json(loaded.Models()), saved);
    EXPECT_TRUE(loaded.AreaSvc().IsPostponedRelocate());
    EXPECT_EQ(loaded.AreaSvc().PostponedRelocateTimer(), world.AreaSvc().PostponedRelocateTimer());
    EXPECT_FLOAT_EQ(loaded.AreaSvc().CachedProgress(), world.AreaSvc().CachedProgress());

    // The wait ran out while the game was closed: it ends in the first tick.
    loaded.Away(100);
    // 20 of the 60 seconds were played, so 100 seconds away go well past the remaining 40.
    const AreaFrame first = loaded.Frame();
    ASSERT_EQ(first.postponed.size(), 1u);
    EXPECT_FALSE(first.postponed[0].IsActive);
    EXPECT_EQ(first.moneyDeltas.size(), 1u);
    loaded.Frame();
    EXPECT_EQ(loaded.Frame().relocated, 1);
    EXPECT_EQ(loaded.AreaSvc().Area(), 1);
}

// Stops a relocation at a chosen frame by copying the models into a second world. Events of the
// first world do not go along, only what the models hold. The extra 7 is what must remain after
// the one charge.
class RelocationRecovery : public ::testing::Test {
protected:
    // Saves `framesAfterPreStep` frames after the pre-step and loads into `loaded`.
    void SaveAfter(int framesAfterPreStep) {
        world.Start();
        MakeRelocationPossible(world, 7);
        world.Relocate();
        for (int i = 0; i < framesAfterPreStep; ++i) world.Frame();
        saved = world.Models();
        loaded.UseModels(saved.get<shell::ModelsContext>());
        loaded.Start();
    }

    AreaWorld world;
    AreaWorld loaded;
    nlohmann::json saved;
};

TEST_F(RelocationRecovery, StopBeforeTheRaisesRaisesAgainWithoutCharging) {
    // Saved right after the charge: the money is gone, the items are still at 5, and the granted
    // raises are lost.
    SaveAfter(0);
    EXPECT_TRUE(saved["Game"]["IsRelocationInProgress"].get<bool>());
    EXPECT_FLOAT_EQ(loaded.Game().Money, 7);
    const AreaFrame f1 = loaded.Frame();
    // The first frame after loading stands in for the pre-step, so the raises come in the second
    // and the move in the third, with no new mission in between.
    EXPECT_EQ(f1.missionStarted, 0);
    EXPECT_EQ(f1.relocated, 0);
    const AreaFrame f2 = loaded.Frame();
    EXPECT_EQ(f2.purchased.size(), static_cast<std::size_t>(kItems));
    const AreaFrame f3 = loaded.Frame();
    EXPECT_EQ(f3.relocated, 1);
    for (const AreaFrame* f : {&f1, &f2, &f3}) EXPECT_TRUE(f->moneyDeltas.empty());
    EXPECT_EQ(loaded.AreaSvc().Area(), 1);
    ExpectEveryItemAt(loaded, 10);
    EXPECT_FLOAT_EQ(loaded.Game().Money, 7);
    EXPECT_FALSE(loaded.Game().IsRelocationInProgress);
}

TEST_F(RelocationRecovery, StopAfterTheRaisesCompletesInTheFirstFrame) {
    // One frame later the save already holds the raised items, so only the completion is left and
    // the raises must not run again.
    SaveAfter(1);
    const AreaFrame f1 = loaded.Frame();
    EXPECT_EQ(f1.relocated, 1);
    EXPECT_TRUE(f1.moneyDeltas.empty());
    EXPECT_TRUE(loaded.Frame().purchased.empty());
    EXPECT_EQ(loaded.AreaSvc().Area(), 1);
}

TEST(RelocationSave, OlderSaveWithoutTheFlagLoadsWithNoRelocationInProgress) {
    AreaWorld world;
    world.Start();
    nlohmann::json saved = world.Models();
    // Taking the key out imitates a save that lacks the flag; reading it must give false, not
    // fail.
    saved["Game"].erase("IsRelocationInProgress");
    EXPECT_FALSE(saved.get<shell::ModelsContext>().Game->IsRelocationInProgress);
}

}  // namespace
}  // namespace tapcast::features::test
