// The idle loop frame by frame in the Main group over the shipped configs: passive pay per
// period, holds that pay, drain and restore and the holds refused, the four kinds of purchase
// with their charges and events, area progress, relocation at once and after its wait, and
// saves taken in the middle of it all that load back to the same state.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/stuffs/Services/StuffsHelper.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/IdleLoopHarness.h"
#include "tests/shell/HelpersLogCapture.h"
#include "features/stuffs/Systems/UiStuffsIndicatorsSystems.h"
#include "features/stuffs/Systems/UiStuffsSystem.h"

namespace tapcast::root {
namespace {

using features::EStuffPurchasingState;
using shell::ESource;
using shell::EStuffId;
using test::IdleLoopFrame;
using test::IdleLoopHarness;

// Plays the game one simulated frame at a time and checks what each frame produced. A test queues
// commands with Buy, Relocate or Add, Step runs them and returns the frame's events, and the
// assertions compare those events with prices, levels and balances read from the services. Values
// that a command will change, such as the balance before a purchase, have to be read before the
// Step that carries it. The tests keep a frame by copying it, because the next Step reuses its
// storage. Durations turn into frame counts at 32 to the second, matching the harness's default
// step of 1/32 s.
constexpr int kFramesPerSec = 32;

// Declared but never defined: it is needed only as the template argument that names a screen type.
struct SomeScreen;

int Ids() { return shell::StuffIdAndTypeExt::IdsCount; }
// Casts without a range check, so callers keep i between 0 and Ids() - 1.
EStuffId Id(int i) { return static_cast<EStuffId>(i); }

// Holds one game, built but not started, so that a test can still act before the services exist.
// Ready is for tests that begin in normal play; a test about the start-up itself calls Start on
// its own.
class IdleLoop : public ::testing::Test {
protected:
    // Started and past the start-up switch, with the first screen delay gone.
    void Ready() {
        h.Start();
        h.RunUntilStartupSwitchEnded();
        // Four frames are 0.125 s, just over the 0.1 s during which a hold is refused after a
        // screen closes.
        h.Step(4);
    }
    // Money for the next frame, granted as the QA tools grant it.
    void Give(float amount) {
        // The lambda runs inside the next Step, after Give has returned, so the amount is captured
        // by value. The balance is unchanged until that Step, and the change event lands in the
        // same frame's signals for the systems to read.
        h.Add([this, amount](plix::PlixSignalsContext& s) {
            h.Money().Change(amount, true, ESource::QA, s.Get<shell::MoneyChangedEvent>());
        });
    }
    // Lets every item be bought to the area's end: money for it, then every purchase the
    // purchasing state allows, one frame each.
    void BuyOutTheArea() {
        Give(h.Area().TotalMoneyInArea() * 2);
        h.Step();
        // The command toggles the mode, so it is sent only when bulk is off; sent blindly it could
        // switch bulk buying off instead.
        if (!h.Purchasing().IsBulkMode()) {
            h.SwitchBulkMode();
            h.Step();
        }
        // A round queues one purchase for each item that is ready and runs them together, so
        // readiness is judged before any of them is charged. The next round sees the new levels.
        // Forty rounds last only 1.25 s of game time, so a level held back for longer is still
        // pending when this returns.
        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < Ids(); ++i)
                if (h.Purchasing().IsPurchaseReady(Id(i))) h.Buy(Id(i));
            h.Step();
        }
    }
    // Closes whatever screen the game shows until none is shown.
    void CloseScreens(int frames) {
        // Runs the full number of frames without an early exit, so a screen that opens a frame or
        // two later is closed as well. Callers check afterwards that none is left.
        for (int i = 0; i < frames; ++i) {
            h.CloseShownScreen();
            h.Step();
        }
    }

    IdleLoopHarness h;
};

TEST_F(IdleLoop, PassiveIncomePaysExactlyPassiveFullEveryPeriod) {
    Ready();
    const float perPeriod = h.Income().PassiveFull();
    ASSERT_GT(perPeriod, 0);
    // The counts below depend on a period of exactly one second: 10 * 32 = 320 frames hold ten
    // payments, 32 frames apart.
    ASSERT_EQ(h.Configs().Money->SecsBetweenPassive, 1.f);
    const float before = h.Money().Money();
    std::vector<int> paidFrames;
    for (int frame = 0; frame < 10 * kFramesPerSec; ++frame) {
        const IdleLoopFrame f = h.Step();
        for (const shell::MoneyChangedEvent& e : f.money) {
            ASSERT_EQ(e.Source, ESource::Passive);
            // Compared exactly, because a payment has to be the very value the income service
            // reports, with no scaling by frame time.
            EXPECT_EQ(e.Delta, perPeriod);
            EXPECT_FALSE(e.IsReward);
            paidFrames.push_back(frame);
        }
    }
    // The frame of the first payment is left open, since the period may already be partly over
    // when the loop begins. Any 320 frames in a row still contain exactly ten payments.
    ASSERT_EQ(paidFrames.size(), 10u);
    for (std::size_t i = 1; i < paidFrames.size(); ++i) EXPECT_EQ(paidFrames[i] - paidFrames[i - 1], kFramesPerSec);
    // Ten separate additions can round differently from one multiplication, so the total is
    // compared with a float tolerance.
    EXPECT_FLOAT_EQ(h.Money().Money(), before + 10 * perPeriod);
}

TEST_F(IdleLoop, HoldsAreRefusedUntilTheStartupSwitchEnds) {
    h.Start();
    h.FingerDown();
    bool ended = false;
    // The finger stays down throughout, and the frame in which the switch ends is checked too. The
    // limit of 1920 frames, one minute, makes a switch that never ends fail the assertion below
    // instead of looping forever.
    for (int frame = 0; frame < 32 * 60 && !ended; ++frame) {
        const IdleLoopFrame f = h.Step();
        ended = f.startupSwitchEnded > 0;
        EXPECT_EQ(f.holdStarted, 0) << frame;
    }
    ASSERT_TRUE(ended);
    // The early touch is released first, so the hold expected at the end comes from a fresh press
    // and has to start in that press's own frame.
    h.FingerUp();
    h.Step(4);
    h.FingerDown();
    EXPECT_EQ(h.Step().holdStarted, 1);
}

TEST_F(IdleLoop, AHoldTicksTapIncomeDrainsAndRestoresTheBattery) {
    Ready();
    const features::ConfigMoney& money = *h.Configs().Money;
    const float perTick = h.Income().TapFullIter();
    ASSERT_GT(perTick, 0);
    // Rounded rather than truncated, because a product slightly below a whole number would lose a
    // frame. A tick period of 0.25 s, for example, gives 8 frames.
    const int framesPerTick = static_cast<int>(std::lround(money.SecsBetweenTapInHold * kFramesPerSec));
    const int ticksInBattery = static_cast<int>(std::lround(money.HoldDurationMax / money.SecsBetweenTapInHold));
    ASSERT_EQ(h.TapHold().MaxSecs, money.HoldDurationMax);

    h.FingerDown();
    int ticks = 0;
    int ended = -1;
    std::vector<int> tickFrames;
    // The limit is two tick periods longer than the battery should last, so a hold that fails to
    // end is reported below instead of running on.
    for (int frame = 0; frame < (ticksInBattery + 2) * framesPerTick && ended < 0; ++frame) {
        const IdleLoopFrame f = h.Step();
        if (frame == 0) {
            EXPECT_EQ(f.holdStarted, 1);
        }
        if (!f.holdTicks.empty()) tickFrames.push_back(frame);
        ticks += static_cast<int>(f.holdTicks.size());
        // This also covers the frames between ticks: with no tick the expected pay is 0, so a hold
        // may not pay on its own.
        EXPECT_EQ(f.MoneyFrom(ESource::TapHold), perTick * static_cast<float>(f.holdTicks.size())) << frame;
        if (f.holdEnded > 0) ended = frame;
    }
    EXPECT_EQ(tickFrames.front(), 0) << "the first tick comes with the hold";
    EXPECT_EQ(tickFrames[1] - tickFrames[0], framesPerTick);
    // The tick on frame 0 counts as one of these. A battery of four ticks 8 frames apart would
    // tick on frames 0, 8, 16 and 24.
    EXPECT_EQ(ticks, ticksInBattery);
    ASSERT_GT(ended, 0) << "an empty battery ends the hold";
    // The battery is measured by what has been used: the ratio is 1 when it is empty, and CurrSecs
    // returns to 0 when it is full again.
    EXPECT_EQ(h.TapHold().Ratio(), 1.f);

    h.FingerUp();
    int restores = 0;
    int firstRestore = -1;
    for (int frame = 0; frame < 60 * kFramesPerSec && h.TapHold().CurrSecs > 0; ++frame) {
        const IdleLoopFrame f = h.Step();
        if (!f.holdRestores.empty() && firstRestore < 0) firstRestore = frame;
        restores += static_cast<int>(f.holdRestores.size());
        EXPECT_EQ(f.holdStarted, 0);
    }
    EXPECT_EQ(h.TapHold().CurrSecs, 0.f) << "the battery is full again";
    // The index is zero-based, so adding 1 gives the frames run since the finger was lifted, and
    // one frame of slack is allowed. With a delay of 1 s the bound is 31 frames, making index 30
    // the earliest accepted. If nothing was restored the left side is 0 and the check fails.
    EXPECT_GE(firstRestore + 1, static_cast<int>(money.HoldDelayBeforeRestore * kFramesPerSec) - 1);
    EXPECT_GT(restores, 1);
}

TEST_F(IdleLoop, AHoldStartingOverUiOrRightAfterAScreenClosedIsRefused) {
    Ready();
    h.SetOverUi(true);
    h.FingerDown();
    // The braces copy both frames before the first is checked. Keeping two references would not
    // do, because each Step returns the same storage.
    for (const IdleLoopFrame& f : {h.Step(), h.Step()}) EXPECT_EQ(f.holdStarted, 0);
    h.FingerUp();
    h.SetOverUi(false);
    h.Step();

    h.Add([](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<SomeScreen>(); });
    h.Step();
    ASSERT_TRUE(h.Screens().IsAnyScreenShown());
    h.CloseShownScreen();
    h.Step();
    ASSERT_FALSE(h.Screens().IsAnyScreenShown());
    h.FingerDown();
    // 0.1 s after the screen closed: three frames of 1/32 s refuse, the fourth may start.
    int started = -1;
    for (int frame = 0; frame < 8 && started < 0; ++frame)
        if (h.Step().holdStarted > 0) started = frame;
    // Index 2 is the third frame after the press and index 4 the fifth, which leaves a frame of
    // play on either side of the 0.1 s delay. If no hold started the value is still -1 and fails
    // here.
    EXPECT_GE(started, 2);
    EXPECT_LE(started, 4);
}

// Seconds the shipped content holds a tier crossing of the item back in area 0, or 0 when the
// item never holds one.
int HeldSecs(IdleLoopHarness& game, EStuffId id) {
    const auto& delayed = game.Configs().Stuffs->DelayedStuffUpgrades();
    const auto it = delayed.find(id);
    // With the feature switched off, or with no entry for the item, no tier crossing waits,
    // whatever else the config says.
    if (!game.Configs().Stuffs->IsDelayedUpgradesFeatureEnabled || it == delayed.end()) return 0;
    std::chrono::milliseconds duration{};
    // The duration is looked up for the tier the item has now, so this must be called before the
    // purchase that would change the tier.
    it->second.CalculateTierUpgradeDuration(0, game.Stuffs().GetStuffTierGlobal(id), duration);
    // The cast drops fractions of a second, so 1500 ms reads as 1 and anything under a second
    // reads as not held.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// The purchase kinds, each from a fresh game with money given: the charge is the price the
// purchasing state asked, the event names the levels, and the chain changes once. The shipped
// content holds some items' tier crossings back: the crossing level then arrives, free, in the
// frame the countdown ends, and the chain changes once more there.
TEST_F(IdleLoop, EachPurchaseKindChargesItsPriceAndRaisesItsEvents) {
    // One row of the purchase table. levelsBought counts the levels paid for, including one that
    // is held back, and a startLvl of 0 means the item is still locked.
    struct Case {
        const char* name;
        EStuffId id;
        bool bulk;
        int startLvl;  // set in the save before start
        int levelsBought;
        bool held;  // a tier crossing the shipped content postpones
    };
    const int tier = 10;
    // Cam and Tripod, and likewise Car and Road, make the same purchase and differ only in whether
    // the crossing is held. In bulk from level 1, nine levels reach the tier at 10; from level 9 a
    // single level does.
    const Case cases[] = {
        {"single level", EStuffId::House, false, 1, 1, false},
        {"bulk to the next tier, the crossing held", EStuffId::Cam, true, 1, tier - 1, true},
        {"bulk to the next tier", EStuffId::Tripod, true, 1, tier - 1, false},
        {"unlock of a locked item", EStuffId::Mic, false, 0, tier, false},
        {"tier crossing, held", EStuffId::Car, false, tier - 1, 1, true},
        {"tier crossing", EStuffId::Road, false, tier - 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdleLoopHarness game;
        ASSERT_EQ(game.Configs().Area->LvlsInTier, tier);
        // The save is edited before Start because the services are built from it.
        game.Game().Stuffs = features::StuffsHelper::CreateStuffsModel();
        game.Game().Stuffs[static_cast<std::size_t>(c.id)].Lvl = c.startLvl;
        game.Game().IsStuffsPurchaseBulkMode = c.bulk;
        game.Start();
        game.RunUntilStartupSwitchEnded();
        const int heldSecs = HeldSecs(game, c.id);
        // Cam gives (1 + 9) % 10 == 0 and crosses a tier, while House reaches level 2 and does
        // not. Mic also lands on 10, but it starts at 0, and an unlock does not count as a
        // crossing.
        const bool crosses = (c.startLvl + c.levelsBought) % tier == 0 && c.startLvl > 0;
        ASSERT_EQ(c.held, crosses && heldSecs > 0);
        // Twenty times the price of level 10, which pays for ten levels twice over as long as none
        // of them costs more than the tenth.
        const float budget = game.Cost().GetLvlCost(tier) * 2 * tier;
        game.Add([&game, budget](plix::PlixSignalsContext& s) {
            game.Money().Change(budget, true, ESource::QA, s.Get<shell::MoneyChangedEvent>());
        });
        game.Step();

        const features::StuffPurchasingStateDTO state = game.Purchasing().GetStuffPurchasingState(c.id);
        ASSERT_TRUE(features::Extension::Has(state.State, EStuffPurchasingState::PurchasePossible));
        EXPECT_EQ(state.LevelsCount, c.levelsBought);
        const float moneyBefore = game.Money().Money();
        const float passiveBefore = game.Income().PassiveFull();
        const int target = c.startLvl + c.levelsBought;
        // Cam pays for nine levels from 1 but stops at 9 until the countdown ends. Car pays for
        // one level from 9 and stays at 9, so its event has equal levels before and after.
        const int given = c.held ? target - 1 : target;  // a held crossing stops one below it
        game.Buy(c.id);
        const IdleLoopFrame f = game.Step();
        ASSERT_EQ(f.purchased.size(), 1u);
        EXPECT_EQ(f.purchased[0].Id, c.id);
        EXPECT_EQ(f.purchased[0].LvlBefore, c.startLvl);
        EXPECT_EQ(f.purchased[0].LvlAfter, given);
        EXPECT_EQ(f.MoneyFrom(ESource::Stuffs), -state.LevelsCost) << "a held level is paid in full";
        // A passive payment may fall in the same frame as the purchase, so it is added back before
        // the balances are compared.
        EXPECT_FLOAT_EQ(game.Money().Money(), moneyBefore - state.LevelsCost + f.MoneyFrom(ESource::Passive));
        EXPECT_EQ(f.incomeChanged, 1);
        // A held single level changes no level yet, so there is no income gain to expect from it
        // in this frame.
        if (given > c.startLvl) {
            EXPECT_GT(game.Income().PassiveFull(), passiveBefore);
        }
        EXPECT_EQ(game.Stuffs().GetStuffLvl(c.id), given);
        EXPECT_EQ(game.Step().incomeChanged, 0) << "nothing changes the chain in the next frame";
        if (!c.held) continue;

        // A reference into the live save, not a copy, so the same variable shows the pending level
        // going from 1 to 0 once the countdown is over.
        const shell::ModelStuffDelayedUpgrade& delayed = game.Game().StuffDelayedUpgrades[static_cast<std::size_t>(c.id)];
        EXPECT_EQ(delayed.PendingLevels, 1);
        EXPECT_EQ(delayed.UpgradeDuration, heldSecs);
        EXPECT_TRUE(features::Extension::Has(game.Purchasing().GetStuffPurchasingState(c.id).State,
                                             EStuffPurchasingState::DelayedUpgrade));
        const double boughtAt = game.Now();
        const float passiveHeld = game.Income().PassiveFull();
        int arrived = -1;
        for (int frame = 0; frame < (heldSecs + 3) * kFramesPerSec && arrived < 0; ++frame) {
            const IdleLoopFrame later = game.Step();
            for (const features::StuffPurchasedEvent& e : later.purchased) {
                EXPECT_EQ(e.Id, c.id);
                EXPECT_EQ(e.LvlBefore, given);
                EXPECT_EQ(e.LvlAfter, target);
                EXPECT_EQ(later.incomeChanged, 1);
                EXPECT_EQ(later.MoneyFrom(ESource::Stuffs), 0) << "the held level comes free";
                arrived = frame;
            }
        }
        ASSERT_GE(arrived, 0) << "the held level never arrived";
        // The clock was read one frame after the purchase, and the countdown is kept in whole
        // seconds, hence the tolerance.
        EXPECT_NEAR(game.Now() - boughtAt, heldSecs, 1.5);
        EXPECT_EQ(game.Stuffs().GetStuffLvl(c.id), target);
        EXPECT_EQ(delayed.PendingLevels, 0);
        EXPECT_GT(game.Income().PassiveFull(), passiveHeld);
    }
}

TEST_F(IdleLoop, TwoPurchasesInOneFrameChangeTheChainOnce) {
    Ready();
    Give(1000);
    h.Step();
    h.Buy(EStuffId::House);
    h.Buy(EStuffId::Cam);
    const IdleLoopFrame f = h.Step();
    EXPECT_EQ(f.purchased.size(), 2u);
    EXPECT_EQ(f.incomeChanged, 1);
}

// Area progress is the larger of the money ratio and the level ratio, capped at 1.
TEST_F(IdleLoop, AreaProgressFollowsMoneySpentAndLevelsBought) {
    Ready();
    const int items = Ids();
    const float total = h.Area().TotalMoneyInArea();
    // Recomputes the progress from levels and prices on every call, independently of the service's
    // running totals. An item at level 3 adds the prices of levels 1, 2 and 3 to the money but
    // only two levels to the level ratio, since level 1 is the starting point.
    const auto expected = [&] {
        float spent = 0;
        int lvls = 0;
        for (int i = 0; i < items; ++i) {
            const int lvl = h.Stuffs().GetStuffLvl(Id(i));
            for (int l = 1; l <= lvl; ++l) spent += h.Cost().GetLvlCost(l);
            lvls += lvl - 1;
        }
        // Unspent money counts as well, so a grant alone moves the progress: 5% of the total
        // raises this ratio by 0.05 before anything is bought.
        const float m = (spent + h.Money().Money()) / total;
        const float v = static_cast<float>(lvls) / static_cast<float>(items * h.Configs().Area->LvlsInArea);
        return std::min(m > v ? m : v, 1.f);
    };
    EXPECT_FLOAT_EQ(h.Area().CachedProgress(), expected());
    Give(total * 0.05f);
    h.Step();
    for (EStuffId id : {EStuffId::House, EStuffId::Cam, EStuffId::Car, EStuffId::House}) {
        h.Buy(id);
        h.Step();
        EXPECT_FLOAT_EQ(h.Area().CurrSpentMoney(), [&] {
            float spent = 0;
            for (int i = 0; i < items; ++i)
                for (int l = 1; l <= h.Stuffs().GetStuffLvl(Id(i)); ++l) spent += h.Cost().GetLvlCost(l);
            return spent;
        }());
        EXPECT_FLOAT_EQ(h.Area().CachedProgress(), expected());
    }
    Give(total);
    h.Step();
    EXPECT_EQ(h.Area().CachedProgress(), 1.f);
    EXPECT_TRUE(h.Area().IsRelocAvailable());
}

TEST_F(IdleLoop, RelocationFromTheFirstAreaCompletesAtOnceAndRaisesEveryItem) {
    Ready();
    ASSERT_EQ(h.Configs().Area->AreaRelocateDurations[0], 0);
    Give(h.Area().TotalMoneyInArea());
    h.Step();
    ASSERT_TRUE(h.Area().IsRelocAvailable());
    const float moneyBefore = h.Money().Money();
    // Relocating charges whatever part of the area's total has not been spent on items. With a
    // total of 1000 and 200 spent, the charge would be 800.
    const float missing = h.Area().TotalMoneyInArea() - h.Area().CurrSpentMoney();
    const float incomeBefore = h.Income().PassiveFull();
    h.Relocate();
    // The relocation takes three frames in a fixed order: this one takes the charge, the next
    // raises the items, and the third reports the move. Each has to be stepped and checked
    // separately.
    const IdleLoopFrame pre = h.Step();
    EXPECT_FLOAT_EQ(pre.MoneyFrom(ESource::Relocation), -missing);
    EXPECT_FLOAT_EQ(h.Money().Money(), moneyBefore - missing + pre.MoneyFrom(ESource::Passive));
    const IdleLoopFrame raise = h.Step();
    EXPECT_EQ(raise.purchased.size(), static_cast<std::size_t>(Ids()));
    EXPECT_TRUE(raise.MoneyFrom(ESource::Stuffs) == 0) << "the raises are free";
    const IdleLoopFrame done = h.Step();
    EXPECT_EQ(done.relocated, 1);
    const int base = h.Configs().Area->LvlsInArea;
    EXPECT_EQ(h.Area().Area(), 1);
    for (int i = 0; i < Ids(); ++i) EXPECT_EQ(h.Stuffs().GetStuffLvl(Id(i)), base) << i;
    EXPECT_GT(h.Income().PassiveFull(), incomeBefore) << "income never falls at a relocation";
    EXPECT_FALSE(h.Game().IsRelocateRewardGiven);

    // The reward screen is asked for in the next frame and shown in the one after; closing it
    // pays the reward in the frame after the close.
    h.Step(2);
    ASSERT_TRUE(h.Screens().IsAnyScreenShown());
    // Asked for with the area just entered, and read before the screen closes, because closing it
    // is what leads to the payment.
    const float reward = h.Area().GetMoneyForAreaRelocate(1);
    h.CloseShownScreen();
    h.Step();
    const IdleLoopFrame paid = h.Step();
    EXPECT_FLOAT_EQ(paid.MoneyFrom(ESource::Relocation), reward);
    EXPECT_TRUE(h.Game().IsRelocateRewardGiven);
}

// Relocates out of area 0 at once and closes the reward screen; area 1 waits.
class IdleLoopInSecondArea : public IdleLoop {
protected:
    void SetUp() override {
        Ready();
        Give(h.Area().TotalMoneyInArea());
        h.Step();
        h.Relocate();
        // Three frames cover the charge, the raise and the move itself, so the area is already 1
        // at the check.
        h.Step(3);
        ASSERT_EQ(h.Area().Area(), 1);
        // The reward screen is requested in the first of these frames, shown in the second, closed
        // in the third and paid for in the fourth. Fewer frames would leave the reward to land
        // inside the test.
        CloseScreens(4);
        ASSERT_FALSE(h.Screens().IsAnyScreenShown());
    }
};

TEST_F(IdleLoopInSecondArea, RelocationAfterItsWaitCompletesAndRaisesEveryItem) {
    const int wait = h.Configs().Area->AreaRelocateDurations[1];
    ASSERT_GT(wait, 0);
    ASSERT_TRUE(h.Configs().Area->IsPostponedAreaRelocateEnabled);
    BuyOutTheArea();
    ASSERT_TRUE(h.Area().IsRelocAvailable());
    h.Relocate();
    const IdleLoopFrame start = h.Step();
    ASSERT_EQ(start.postponedRelocate.size(), 1u);
    EXPECT_TRUE(start.postponedRelocate[0].IsActive);
    EXPECT_EQ(start.postponedRelocate[0].Area, 2);
    EXPECT_TRUE(h.Area().IsPostponedRelocate());
    EXPECT_EQ(start.MoneyFrom(ESource::Relocation), 0) << "nothing is charged before the wait ends";

    double endedAt = -1;
    int relocatedFrames = 0;
    for (int frame = 0; frame < (wait + 5) * kFramesPerSec && relocatedFrames == 0; ++frame) {
        const IdleLoopFrame f = h.Step();
        // The wait raises this event twice: active when it begins, which was checked above, and
        // inactive when it ends, which is the only kind allowed here.
        for (const auto& e : f.postponedRelocate) {
            EXPECT_FALSE(e.IsActive);
            endedAt = h.Now();
        }
        relocatedFrames += f.relocated;
    }
    ASSERT_EQ(relocatedFrames, 1);
    EXPECT_GT(endedAt, 0);
    EXPECT_EQ(h.Area().Area(), 2);
    // At least rather than exactly, since items may have been bought beyond the base level, and
    // relocating must not lower them.
    for (int i = 0; i < Ids(); ++i) EXPECT_GE(h.Stuffs().GetStuffLvl(Id(i)), 2 * h.Configs().Area->LvlsInArea) << i;
}

// What must come back equal from a save: the saved game and what the services rebuild from it.
struct LoadedState {
    // Held by value, so running the original game further cannot alter what was recorded.
    shell::ModelGame game;
    float progress, spent, passive, tap;
    std::vector<features::StuffPurchasingStateDTO> states;
};

LoadedState StateOf(IdleLoopHarness& game) {
    LoadedState s{*game.Models().Game, game.Area().CachedProgress(), game.Area().CurrSpentMoney(),
                  game.Income().PassiveFull(), game.Income().TapFull(), {}};
    for (int i = 0; i < Ids(); ++i) s.states.push_back(game.Purchasing().GetStuffPurchasingState(Id(i)));
    return s;
}

void ExpectSameState(const LoadedState& a, const LoadedState& b) {
    EXPECT_TRUE(a.game == b.game);
    EXPECT_EQ(a.progress, b.progress);
    EXPECT_EQ(a.spent, b.spent);
    // Floats are compared exactly here: a value that lost precision in the save text, or was
    // rebuilt by a different route, would show up as a difference.
    EXPECT_EQ(a.passive, b.passive);
    EXPECT_EQ(a.tap, b.tap);
    ASSERT_EQ(a.states.size(), b.states.size());
    for (std::size_t i = 0; i < a.states.size(); ++i) {
        EXPECT_EQ(a.states[i].State, b.states[i].State) << i;
        EXPECT_EQ(a.states[i].LevelsCount, b.states[i].LevelsCount) << i;
        EXPECT_EQ(a.states[i].LevelsCost, b.states[i].LevelsCost) << i;
    }
}

// A save after each kind of purchase, started again in a new game from its text: one with a
// tier crossing held back, one after the held level arrived.
TEST_F(IdleLoop, SavesAfterEachPurchaseKindLoadBackToTheSameState) {
    Ready();
    Give(h.Cost().GetLvlCost(20) * 40);
    h.Step();
    // Compares right after Start, before the loaded game has run a frame, so that no income or
    // timer can move either side. Taking the save leaves the original game running, and each later
    // step continues from it.
    const auto saveAndLoad = [this](const char* what) {
        SCOPED_TRACE(what);
        const LoadedState before = StateOf(h);
        IdleLoopHarness loaded;
        loaded.UseModels(IdleLoopHarness::LoadText(h.SaveText()));
        loaded.Start();
        ExpectSameState(before, StateOf(loaded));
    };
    h.Buy(EStuffId::House);
    h.Step();
    saveAndLoad("single");
    h.Buy(EStuffId::Mic);
    h.Step();
    ASSERT_EQ(h.Stuffs().GetStuffLvl(EStuffId::Mic), 10);
    saveAndLoad("unlock");
    // Bulk mode stays on from here, so the remaining purchases each go to the next tier.
    h.SwitchBulkMode();
    h.Step();
    h.Buy(EStuffId::Tripod);
    h.Step();
    ASSERT_EQ(h.Stuffs().GetStuffLvl(EStuffId::Tripod), 10);
    saveAndLoad("bulk to the tier");
    h.Buy(EStuffId::Cam);
    h.Step();
    ASSERT_EQ(h.Stuffs().GetStuffLvl(EStuffId::Cam), 9);
    ASSERT_EQ(h.Game().StuffDelayedUpgrades[static_cast<std::size_t>(EStuffId::Cam)].PendingLevels, 1);
    saveAndLoad("bulk to the tier, the crossing held");
    const int held = h.Game().StuffDelayedUpgrades[static_cast<std::size_t>(EStuffId::Cam)].UpgradeTimer;
    // Stops as soon as the level arrives; the three extra seconds only bound the wait if it never
    // does.
    for (int frame = 0; frame < (held + 3) * kFramesPerSec && h.Stuffs().GetStuffLvl(EStuffId::Cam) < 10; ++frame) h.Step();
    ASSERT_EQ(h.Stuffs().GetStuffLvl(EStuffId::Cam), 10);
    saveAndLoad("the held level arrived");
    h.Buy(EStuffId::Tripod);
    h.Step();
    ASSERT_GT(h.Stuffs().GetStuffLvl(EStuffId::Tripod), 10);
    saveAndLoad("past the tier");
}

// A save in the middle of the wait: the game loaded from it waits on and relocates once.
TEST_F(IdleLoopInSecondArea, SaveInTheMiddleOfTheWaitLoadsBackAndRelocatesOnce) {
    BuyOutTheArea();
    h.Relocate();
    h.Step();
    ASSERT_TRUE(h.Area().IsPostponedRelocate());
    h.Step(10 * kFramesPerSec);
    const int left = h.Game().CurrentRelocateTimer;
    ASSERT_GT(left, 0);
    const LoadedState before = StateOf(h);

    IdleLoopHarness loaded;
    loaded.UseModels(IdleLoopHarness::LoadText(h.SaveText()));
    loaded.Start();
    ExpectSameState(before, StateOf(loaded));
    loaded.RunUntilStartupSwitchEnded();
    int relocated = 0;
    float charged = 0;
    // This form of Step runs all the frames even after the relocation, so a second one would be
    // counted and fail the check below.
    loaded.Step((left + 5) * kFramesPerSec, [&](const IdleLoopFrame& f) {
        relocated += f.relocated;
        charged += f.MoneyFrom(ESource::Relocation);
    });
    EXPECT_EQ(relocated, 1);
    EXPECT_EQ(loaded.Area().Area(), 2);
    // A charge is negative, or zero when the area was fully paid for. The reward would be
    // positive, but it waits for its screen to be closed, which this test does not do.
    EXPECT_LE(charged, 0);
}

// The stuffs screens' systems in a game without the screens and panels: each says so once
// and stays idle while the items are bought.
TEST(IdleLoopWithoutScreens, TheStuffsScreensSystemsLogOnceAndStayIdle) {
    // Created before the game, so that lines logged during its construction and start are captured
    // too.
    shell::testing::LogCapture log;
    IdleLoopHarness h;
    h.Start();
    h.RunUntilStartupSwitchEnded();
    h.Add([&h](plix::PlixSignalsContext& s) {
        h.Money().Change(1e6f, true, ESource::QA, s.Get<shell::MoneyChangedEvent>());
    });
    h.Step();
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i)
            if (h.Purchasing().IsPurchaseReady(static_cast<shell::EStuffId>(i))) h.Buy(static_cast<shell::EStuffId>(i));
        h.Step();
    }
    bool found = false;
    // The group lists its systems by their common interface, so the wanted one is found by its
    // type. The flag keeps the test from passing when that system was not registered.
    for (plix::IPlixSystem* system : h.MainGroup().GetAllSystems())
        if (const auto* stuffs = dynamic_cast<const features::UiStuffsSystem*>(system)) {
            found = true;
            EXPECT_TRUE(stuffs->IsIdle());
        }
    EXPECT_TRUE(found);
    int lines = 0;
    // Either message counts towards the same total. Logging again in any later frame would push it
    // above three, which is how repeated warnings are caught.
    for (const std::string& line : log.lines)
        if (line.find("the scene has no stuffs screens") != std::string::npos ||
            line.find("the scene has no bottom panel") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 3) << "the stuffs system, the toggles' tap system and the simple badges' system, once each";
}

}  // namespace
}  // namespace tapcast::root
