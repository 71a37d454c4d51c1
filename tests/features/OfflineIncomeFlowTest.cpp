// The offline payout from the seconds away to the money paid: the cap, the screen and the
// player's choices (plain, ad, gold, dynamic), the silent payout of short absences, the boost
// gift, and a payout pending across a restart.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/shell/texts/StrNumbExtension.h"
#include "tests/features/OfflineIncomeWorld.h"

namespace tapcast::features::test {
namespace {

using EResult = OfflineIncomeResultEvent::EResult;
using shell::ScreenType;

constexpr ScreenType kIncomeScreen = ScreenType::Of<UiOfflineIncomeScreen>();
constexpr ScreenType kBoostScreen = ScreenType::Of<UiOfflineBoostScreen>();

// Away three hours, the income screen shown; returns the money waiting.
float AwayThreeHoursAndShown(OfflineWorld& world) {
    world.Away(3 * 3600);
    const OfflineWorld::FrameResult shown = world.Frame();
    EXPECT_EQ(shown.shown, std::vector<ScreenType>{kIncomeScreen});
    return world.Service().CachedMoney();
}

TEST(OfflineIncomeFlowTest, PiecesPriceTheSecondsFromTheFirstPieceAndTheBoostedSecondsFirst) {
    OfflineWorld world;
    world.Start();
    const float p = world.Income().PassiveUpgraded();
    ASSERT_GT(p, 0);
    // 600 s at 1 and 3000 s at 0.5; the last 400 s of 4000 lie in the third piece.
    EXPECT_FLOAT_EQ(world.PiecesMoney(4000), 600 * p + 1500 * p + 400 * p * 0.25f);
    // Beyond the table nothing is earned.
    EXPECT_FLOAT_EQ(world.PiecesMoney(100000), world.PiecesMoney(7200));
    // 100 s of passive ad boost left, factor 2: the first 100 s count twice.
    world.Game().AdPassiveBoostSecsLeft = 100;
    EXPECT_FLOAT_EQ(world.PiecesMoney(300), (300 + 100) * p);
    // The no-ads-full product boosts every second.
    world.Game().IsNoAdsFullPurchased = true;
    EXPECT_FLOAT_EQ(world.PiecesMoney(300), (300 + 300) * p);
}

TEST(OfflineIncomeFlowTest, EachArrivalIsCappedAtTwoHoursByDefault) {
    struct Case {
        const char* name;
        bool isLimitOn;
        std::vector<float> arrivals;  // one per frame
        float pending;
    };
    const std::vector<Case> cases = {
        {"three hours, capped", true, {10800}, 7200},
        {"exactly the cap", true, {7200}, 7200},
        {"two arrivals under the cap add up", true, {5000, 5000}, 10000},
        {"cap off", false, {10800}, 10800},
    };
    for (const Case& c : cases) {
        OfflineWorld world;
        world.Offline().IsLimitOfflineIncomeActive = c.isLimitOn;
        world.Start();
        float money = 0;
        for (float secs : c.arrivals) {
            world.Away(secs);
            money += world.PiecesMoney(c.isLimitOn && secs >= 7200 ? 7200 : secs);
        }
        EXPECT_FLOAT_EQ(world.Service().CachedOfflineSecs(), c.pending) << c.name;
        // Each arrival is priced by itself from the first piece.
        EXPECT_FLOAT_EQ(world.Service().CachedMoney(), money) << c.name;
    }
}

TEST(OfflineIncomeFlowTest, TheScreenShowsTheWaitingMoneyAndEachChoicePaysItsMultiplier) {
    struct Case {
        const char* name;
        std::function<void(OfflineWorld&)> choose;
        float mult;
        EResult result;
        int goldLeft;
    };
    const std::vector<Case> cases = {
        {"collect", [](OfflineWorld& w) { w.collect->OnClick().Invoke(); }, 1, EResult::NoMult, 100},
        {"close", [](OfflineWorld& w) { w.close->OnClick().Invoke(); }, 1, EResult::NoMult, 100},
        {"watched ad", [](OfflineWorld& w) { w.ad->OnClick().Invoke(); }, 2, EResult::AdMult, 100},
        {"take free", [](OfflineWorld& w) { w.takeFree->OnClick().Invoke(); }, 2, EResult::AdMult, 100},
        // The gold price: 2.5 x the area's base gold of 10.
        {"gold", [](OfflineWorld& w) { w.gold->OnClick().Invoke(); }, 3, EResult::GoldMult, 75},
        {"dynamic ad at 4", [](OfflineWorld& w) {
             w.income->SetReward(4);
             w.dynamicAd->OnClick().Invoke();
         }, 4, EResult::DynamicMult, 100},
        {"dynamic collect before any dynamic tap", [](OfflineWorld& w) { w.dynamicCollect->OnClick().Invoke(); }, 1,
         EResult::DynamicMult, 100},
    };
    for (const Case& c : cases) {
        OfflineWorld world;
        world.Offline().IsMoneyMultForDynamicRvAvailable = true;
        world.Offline().IsMoneyMultForGoldAvailable = false;  // the dynamic layout
        world.Game().Gold = 100;
        world.Start();
        const float waiting = AwayThreeHoursAndShown(world);
        EXPECT_FLOAT_EQ(waiting, world.PiecesMoney(7200)) << c.name;
        EXPECT_EQ(world.moneyText->Text(), "+" + shell::StrNumbExtension::StrNumb(waiting, 1, true)) << c.name;
        EXPECT_EQ(world.Service().CachedGoldMultCost(), 25) << c.name;

        c.choose(world);
        std::vector<EResult> results;
        const float paid = world.PaidWithin(4, &results);
        EXPECT_FLOAT_EQ(paid, waiting * c.mult) << c.name;
        EXPECT_EQ(results, std::vector<EResult>{c.result}) << c.name;
        EXPECT_EQ(world.Game().Gold, c.goldLeft) << c.name;
        EXPECT_EQ(world.Service().CachedOfflineSecs(), 0) << c.name;
        EXPECT_FALSE(world.income->IsShown()) << c.name;
        // The dynamic multiplier served this payout only.
        EXPECT_EQ(world.income->GetMoneyMultForDynamicAd(), 1) << c.name;
        // Paid once: nothing more arrives.
        EXPECT_FLOAT_EQ(world.PaidWithin(3), 0) << c.name;
    }
}

TEST(OfflineIncomeFlowTest, TooLittleGoldLeavesTheScreenOpenAndTheOtherChoicesStand) {
    OfflineWorld world;
    world.Game().Gold = 24;
    world.Start();
    const float waiting = AwayThreeHoursAndShown(world);
    world.gold->OnClick().Invoke();
    EXPECT_FLOAT_EQ(world.PaidWithin(3), 0);
    EXPECT_TRUE(world.income->IsShown());
    EXPECT_EQ(world.Game().Gold, 24);
    // Exactly the price is enough and leaves nothing.
    world.Game().Gold = 25;
    world.gold->OnClick().Invoke();
    EXPECT_FLOAT_EQ(world.PaidWithin(4), waiting * 3);
    EXPECT_EQ(world.Game().Gold, 0);
}

TEST(OfflineIncomeFlowTest, AnAdClosedWithoutItsRewardPaysNothingExtra) {
    OfflineWorld world;
    world.Start();
    const float waiting = AwayThreeHoursAndShown(world);
    world.nextAdRewarded = false;
    world.ad->OnClick().Invoke();
    EXPECT_TRUE(world.ad->IsLoading());
    world.Frame();
    EXPECT_EQ(world.adsRequested, 1);
    EXPECT_FALSE(world.ad->IsLoading());  // the loading-end callback stopped the spinner
    EXPECT_TRUE(world.income->IsShown());
    world.collect->OnClick().Invoke();
    std::vector<EResult> results;
    EXPECT_FLOAT_EQ(world.PaidWithin(4, &results), waiting);
    EXPECT_EQ(results, std::vector<EResult>{EResult::NoMult});
}

// The dynamic multiplier tapped for one payout must not pay a later one taken free.
TEST(OfflineIncomeFlowTest, TheDynamicMultiplierStartsAtOneAtEveryShow) {
    OfflineWorld world;
    world.Offline().IsMoneyMultForDynamicRvAvailable = true;
    world.Offline().IsMoneyMultForGoldAvailable = false;
    world.Start();
    AwayThreeHoursAndShown(world);
    world.income->SetReward(5);
    world.nextAdRewarded = false;
    world.dynamicAd->OnClick().Invoke();  // multiplier 5 noted, no reward
    world.Frame();
    world.close->OnClick().Invoke();
    world.PaidWithin(4);

    const float waiting = AwayThreeHoursAndShown(world);
    world.dynamicCollect->OnClick().Invoke();
    std::vector<EResult> results;
    EXPECT_FLOAT_EQ(world.PaidWithin(4, &results), waiting);
    EXPECT_EQ(results, std::vector<EResult>{EResult::DynamicMult});
}

// A take that arrives with nothing pending (a late video answer) takes nothing.
TEST(OfflineIncomeFlowTest, ATakeWithNothingPendingChargesNothingAndMultipliesNoLaterPayout) {
    OfflineWorld world;
    world.Game().Gold = 100;
    world.Start();
    world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<AdWatchedEvent>().Add().Id = shell::EAdId::AdOfflineIncome;
        s.Get<OfflineRewardTakeForGoldCmd>().Add();
    });
    EXPECT_EQ(world.Game().Gold, 100);
    const float waiting = AwayThreeHoursAndShown(world);
    world.collect->OnClick().Invoke();
    std::vector<EResult> results;
    EXPECT_FLOAT_EQ(world.PaidWithin(4, &results), waiting);
    EXPECT_EQ(results, std::vector<EResult>{EResult::NoMult});
}

TEST(OfflineIncomeFlowTest, AShortAbsenceIsPaidAtOnceWithoutAScreenOrAResult) {
    OfflineWorld world;
    world.Offline().BoostMinSecs = 10;  // a due gift is dropped with the silent payout
    world.Start();
    const OfflineWorld::FrameResult arrival = world.Away(59);
    EXPECT_EQ(world.Service().CachedOfflineSecs(), 0);
    EXPECT_FALSE(world.Service().IsBoostCached());
    const float expected = world.PiecesMoney(59);
    ASSERT_GT(expected, 0);
    std::vector<EResult> results;
    EXPECT_FLOAT_EQ(world.PaidWithin(3, &results), expected);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(arrival.shown.empty());
    EXPECT_FALSE(world.income->IsShown());
}

TEST(OfflineIncomeFlowTest, ALongAbsenceGivesTheBoostScreenFirstThenTheIncomeScreen) {
    OfflineWorld world;
    world.Offline().BoostMinSecs = 1800;
    world.Start();
    world.Away(3600);
    EXPECT_TRUE(world.Service().IsBoostCached());
    EXPECT_EQ(world.Frame().shown, std::vector<ScreenType>{kBoostScreen});
    world.boostTake->OnClick().Invoke();
    const OfflineWorld::FrameResult hidden = world.Frame();
    EXPECT_EQ(hidden.hidden, std::vector<ScreenType>{kBoostScreen});
    EXPECT_TRUE(world.Game().OfflineIsBoostGiven);
    EXPECT_FALSE(world.Service().IsBoostCached());
    // The gift is applied at the next start of the group, run at once for its duration.
    const OfflineWorld::FrameResult next = world.Frame();
    ASSERT_EQ(next.supplies.size(), 1u);
    EXPECT_EQ(next.supplies[0].Id, shell::ESupplyId::PassiveIncomeBoost);
    EXPECT_FLOAT_EQ(next.supplies[0].Duration, 1800);
    EXPECT_EQ(next.shown, std::vector<ScreenType>{kIncomeScreen});
    // Given once: a further arrival while pending asks for no second gift.
    world.Away(3600);
    EXPECT_FALSE(world.Service().IsBoostCached());
}

// Pending seconds survive a restart in the save; their money and gold price are rebuilt.
TEST(OfflineIncomeFlowTest, APayoutPendingAcrossARestartKeepsItsMoneyAndGoldPrice) {
    OfflineWorld first;
    first.Start();
    const float waiting = AwayThreeHoursAndShown(first);
    ASSERT_GT(waiting, 0);

    OfflineWorld second;
    second.Game().OfflineCachedSecs = first.Game().OfflineCachedSecs;
    second.Game().Gold = 100;
    second.Start();
    EXPECT_FLOAT_EQ(second.Service().CachedMoney(), waiting);
    EXPECT_EQ(second.Service().CachedGoldMultCost(), 25);
    const OfflineWorld::FrameResult frame = second.Frame();
    EXPECT_TRUE(frame.shown.empty());  // asked for now, shown next frame
    EXPECT_EQ(second.Frame().shown, std::vector<ScreenType>{kIncomeScreen});
    EXPECT_EQ(second.moneyText->Text(), "+" + shell::StrNumbExtension::StrNumb(waiting, 1, true));
    second.gold->OnClick().Invoke();
    EXPECT_FLOAT_EQ(second.PaidWithin(4), waiting * 3);
    EXPECT_EQ(second.Game().Gold, 75);
}

// The gift is part of what the saved seconds owe: due again after a restart unless the save
// says it was given.
TEST(OfflineIncomeFlowTest, SecondsPendingFromTheSaveOweTheGiftUnlessItWasGiven) {
    for (const bool given : {false, true}) {
        OfflineWorld world;
        world.Offline().BoostMinSecs = 1800;
        world.Game().OfflineCachedSecs = 3600;
        world.Game().OfflineIsBoostGiven = given;
        world.Start();
        EXPECT_EQ(world.Service().IsBoostCached(), !given) << given;
        EXPECT_FLOAT_EQ(world.Service().CachedMoney(), world.PiecesMoney(3600)) << given;
        world.Frame();
        EXPECT_EQ(world.Frame().shown, std::vector<ScreenType>{given ? kIncomeScreen : kBoostScreen}) << given;
    }
}

TEST(OfflineIncomeFlowTest, ACorruptSavedCountIsDroppedAndNotPaid) {
    for (float saved : {-5.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        OfflineWorld world;
        world.Game().OfflineCachedSecs = saved;
        world.Start();
        EXPECT_EQ(world.Game().OfflineCachedSecs, 0) << saved;
        EXPECT_FLOAT_EQ(world.PaidWithin(3), 0) << saved;
    }
}

TEST(OfflineIncomeFlowTest, WithoutTheScreensInTheSceneTheIncomeIsPaidAtOnce) {
    OfflineWorld world;
    world.Offline().BoostMinSecs = 1800;
    world.Start(false);
    world.Away(3 * 3600);
    const float expected = world.PiecesMoney(7200);
    float paid = 0;
    std::vector<SupplyApplyCmd> supplies;
    for (int i = 0; i < 3; ++i) {
        const OfflineWorld::FrameResult f = world.Frame();
        paid += f.moneyGained;
        supplies.insert(supplies.end(), f.supplies.begin(), f.supplies.end());
    }
    EXPECT_FLOAT_EQ(paid, expected);
    ASSERT_EQ(supplies.size(), 1u);  // the gift, as if its screen had been closed
    EXPECT_EQ(world.Service().CachedOfflineSecs(), 0);
}

}  // namespace
}  // namespace tapcast::features::test
