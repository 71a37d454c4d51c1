/*
 * Checks where money changes come from and which ones are announced: direct calls on the service,
 * passive income per elapsed period, and ticks of a held tap, plus the field checks of the money
 * config. Each money test builds its own IncomeWorld, alters configs only before Start, then steps
 * it with Frame, whose result lists the money events of that frame. Signals for a frame are added
 * in the lambda given to Frame. The config test needs no running world and asks FindFault
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "features/money/Configs/ConfigMoney.h"
#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "tests/features/IncomeTestSupport.h"

namespace tapcast::features::test {
namespace {

TEST(MoneyServiceTest, ChangesAddAndAnnounceExceptExactZero) {
    IncomeWorld world;
    world.Start();
    plix::PlixSignal<shell::MoneyChangedEvent>& pool = world.Signals().Get<shell::MoneyChangedEvent>();
    world.Money().Change(0.f, true, shell::ESource::QA, pool);
    // Negative zero compares equal to zero, so it must be dropped just like the plain zero above.
    world.Money().Change(-0.f, true, shell::ESource::QA, pool);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(world.Money().Money(), 0.f);

    world.Money().Change(5.f, true, shell::ESource::Relocation, pool);
    world.Money().Change(-8.f, false, shell::ESource::Stuffs, pool);  // no clamping: spenders test first
    ASSERT_EQ(pool.Count(), 2);
    EXPECT_FLOAT_EQ(world.Money().Money(), -3.f);
    // The pool is walked in the order of the changes: index 0 is the +5 reward, index 1 the -8
    // spending.
    int i = 0;
    for (const shell::MoneyChangedEvent& e : pool) {
        EXPECT_EQ(e.Delta, i == 0 ? 5.f : -8.f);
        EXPECT_EQ(e.IsReward, i == 0);
        EXPECT_EQ(e.Source, i == 0 ? shell::ESource::Relocation : shell::ESource::Stuffs);
        ++i;
    }
}

// One second periods over quarter-second frames: the time system ends each frame, so the
// period that frame 4 completes is paid in frame 5, and so on every fourth frame.
TEST(MoneyPassiveSystemTest, PaysExactlyPassiveFullEveryPeriod) {
    IncomeWorld world;
    world.Start();
    const float perPeriod = world.Income().PassiveFull();
    ASSERT_GT(perPeriod, 0.f);
    int payments = 0;
    // Stopping at 41 ends the run on a paying frame: payments fall on frames 5, 9, ..., 41, which
    // makes (41 - 1) / 4 = 10.
    for (int frame = 1; frame <= 41; ++frame) {
        const IncomeFrame f = world.Frame();
        if (frame % 4 == 1 && frame > 1) {
            ASSERT_EQ(f.money.size(), 1u) << "frame " << frame;
            EXPECT_EQ(f.money[0].Delta, perPeriod);
            EXPECT_FALSE(f.money[0].IsReward);
            EXPECT_EQ(f.money[0].Source, shell::ESource::Passive);
            ++payments;
        } else {
            EXPECT_TRUE(f.money.empty()) << "frame " << frame;
        }
    }
    EXPECT_EQ(payments, 10);
    // The balance is a float sum of ten additions, so it is compared with tolerance, while each
    // single Delta above must match exactly.
    EXPECT_FLOAT_EQ(world.Money().Money(), 10 * perPeriod);
}

TEST(MoneyPassiveSystemTest, SeveralPeriodsInOneFramePayOnceAndTheRestWaits) {
    IncomeWorld world;
    world.Configs().Money->SecsBetweenPassive = 0.25f;
    world.Start();
    const float perPeriod = world.Income().PassiveFull();
    // The scale counts for the time a frame adds at its end, so this first frame pays nothing but
    // leaves 0.25 * 2.5 = 0.625 s waiting.
    world.SetTimeScale(2.5);  // 0.625 s: two and a half periods
    EXPECT_TRUE(world.Frame().money.empty());
    world.SetTimeScale(0.5);  // 0.125 s: the half period is completed
    // This frame pays the two whole periods (0.5 s) as one event and keeps 0.125 s. Its own 0.125
    // s then completes the third period, which the next frame pays.
    IncomeFrame f = world.Frame();
    ASSERT_EQ(f.money.size(), 1u);
    EXPECT_EQ(f.money[0].Delta, 2 * perPeriod);
    f = world.Frame();
    ASSERT_EQ(f.money.size(), 1u);
    EXPECT_EQ(f.money[0].Delta, perPeriod);
}

TEST(MoneyPassiveSystemTest, APeriodIsPaidAtTheIncomeOfItsPayment) {
    IncomeWorld world;
    world.Start();
    const float before = world.Income().PassiveFull();
    // Four quarter-second frames complete the first period but leave it unpaid.
    for (int i = 0; i < 4; ++i) world.Frame();
    // Frame 5 buys the level and pays the period before it at the old rate (the income system
    // runs after the passive pay); frame 9 pays at the new one.
    world.Upgrades().AddLvlWithCostAndValueUpdate(shell::EUpgradeId::PassiveIncome0);
    const IncomeFrame paidOld = world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<UpgradePurchasedEvent>().Add().Id = shell::EUpgradeId::PassiveIncome0;
    });
    ASSERT_EQ(paidOld.money.size(), 1u);
    EXPECT_EQ(paidOld.money[0].Delta, before);
    EXPECT_EQ(paidOld.incomeChanged, 1);
    // Frames 6 to 8 only gather time, so the next payment is due in frame 9.
    for (int i = 0; i < 3; ++i) world.Frame();
    const IncomeFrame paidNew = world.Frame();
    ASSERT_EQ(paidNew.money.size(), 1u);
    EXPECT_EQ(paidNew.money[0].Delta, 2 * before);
}

TEST(MoneyPassiveSystemTest, ANonPositivePeriodIsRefusedAtInit) {
    IncomeWorld world;
    // The period has to be broken before Start, because the refusal comes from initialisation and
    // not from a later frame.
    world.Configs().Money->SecsBetweenPassive = 0;
    EXPECT_THROW(world.Start(), std::invalid_argument);
}

TEST(MoneyTapHoldSystemTest, EachTickPaysTapFullIterWhateverTheBattery) {
    IncomeWorld world;
    world.Start();
    const float perTick = world.Income().TapFullIter();
    ASSERT_GT(perTick, 0.f);
    const IncomeFrame f = world.Frame([](plix::PlixSignalsContext& s) {
        // Three ticks in one frame must give three separate events of the same size, neither
        // merged nor scaled by the ratio.
        for (float ratio : {0.f, 0.5f, 0.99f}) s.Get<TapHoldTickEvent>().Add().HoldRatio = ratio;
    });
    ASSERT_EQ(f.money.size(), 3u);
    for (const shell::MoneyChangedEvent& e : f.money) {
        EXPECT_EQ(e.Delta, perTick);
        EXPECT_EQ(e.Source, shell::ESource::TapHold);
        EXPECT_FALSE(e.IsReward);
    }
    // Ticks last one frame: without new ones the next frame pays nothing.
    EXPECT_TRUE(world.Frame().money.empty());
}

TEST(ConfigMoneyTest, FaultsNameTheFirstUnsupportedField) {
    struct Case {
        const char* name;
        void (*change)(ConfigMoney&);
        std::optional<std::string> fieldOfFault;
    };
    // The two periods must be above zero, while the two multipliers may be zero but not negative.
    // NaN has its own case because it is false in every ordered comparison, so a plain "<= 0" test
    // would let it through.
    const Case cases[] = {
        {"valid", [](ConfigMoney&) {}, std::nullopt},
        {"zero period", [](ConfigMoney& c) { c.SecsBetweenPassive = 0; }, "SecsBetweenPassive"},
        {"negative period", [](ConfigMoney& c) { c.SecsBetweenPassive = -1; }, "SecsBetweenPassive"},
        {"NaN period", [](ConfigMoney& c) { c.SecsBetweenPassive = std::nanf(""); }, "SecsBetweenPassive"},
        {"zero tick", [](ConfigMoney& c) { c.SecsBetweenTapInHold = 0; }, "SecsBetweenTapInHold"},
        {"negative drain", [](ConfigMoney& c) { c.BatteryDrainSpeedMultiplier = -0.5f; }, "BatteryDrainSpeedMultiplier"},
        {"zero drain", [](ConfigMoney& c) { c.BatteryDrainSpeedMultiplier = 0; }, std::nullopt},
        {"negative global", [](ConfigMoney& c) { c.GlobalIncomeMultiplier = -1; }, "GlobalIncomeMultiplier"},
        {"zero global", [](ConfigMoney& c) { c.GlobalIncomeMultiplier = 0; }, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh configs, so a change made by one case can't cause the fault
        // of the next.
        shell::ConfigsContext configs;
        SetIncomeConfigs(configs);
        c.change(*configs.Money);
        const std::optional<std::string> fault = configs.Money->FindFault();
        if (!c.fieldOfFault) {
            EXPECT_FALSE(fault) << c.name << ": " << fault.value_or("");
        } else {
            ASSERT_TRUE(fault) << c.name;
            // rfind with position 0 matches only at the very start, which makes this a prefix
            // test. The colon keeps a longer field name with the same beginning from matching.
            EXPECT_EQ(fault->rfind(*c.fieldOfFault + ":", 0), 0u) << c.name << ": " << *fault;
        }
    }
    // A zero in either argument is a fault; 10 with 1 is accepted.
    EXPECT_FALSE(ConfigMoney::FindHoldMaxFault(10, 1));
    EXPECT_TRUE(ConfigMoney::FindHoldMaxFault(10, 0));
    EXPECT_TRUE(ConfigMoney::FindHoldMaxFault(0, 2));
}

}  // namespace
}  // namespace tapcast::features::test
