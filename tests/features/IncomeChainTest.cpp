/*
 * Tests how income is built up in stages and when it is worked out again. Equipment and
 * subscribers give the stable income, upgrades multiply it, and temporary boosts and the global
 * multiplier lead to the full income. The service tests write levels or boost times straight into
 * the save and call the recalculations themselves, the changed stage first and RecalcFull last.
 * The system test makes the same kind of change, adds the matching event and lets one frame react
 * to it, counting the income events raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "features/ad-boosts/Events/AdBoostEndedEvent.h"
#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyTimeoutEvent.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "tests/features/IncomeTestSupport.h"

namespace tapcast::features::test {
namespace {

using shell::ESupplyId;
using shell::EUpgradeId;

// Indexes the save by id and returns the entry itself, so writing SecsLeft makes a supply active
// without going through its use.
shell::ModelSupply& SavedSupply(IncomeWorld& world, ESupplyId id) {
    return world.Game().Supplies[static_cast<std::size_t>(id)];
}

TEST(IncomeServiceTest, EquipmentIncomeSumsEveryLevelFromZero) {
    IncomeWorld world;
    // Clears every level first, so that only the two items set below stand out from the common
    // level 0 income.
    for (shell::ModelStuff& stuff : world.Game().Stuffs) stuff.Lvl = 0;
    world.Game().Stuffs[0].Lvl = 7;  // crosses a tier of the small configs
    world.Game().Stuffs[12].Lvl = 3;
    world.Start();
    const auto [passive, tap] = world.StuffsIncomeByHand();
    // Guards the comparisons that follow, which would also hold if everything were 0.
    EXPECT_GT(passive, 0.f);
    EXPECT_GT(tap, 0.f);
    // Exact equality works because the sum by hand adds the same terms in the same order as the
    // service.
    EXPECT_EQ(world.Income().PassiveStable(), passive);
    EXPECT_EQ(world.Income().TapStable(), tap);
    // Neutral upgrades and no boosts: every later stage equals the stable one.
    EXPECT_EQ(world.Income().PassiveFull(), passive);
    EXPECT_EQ(world.Income().TapFull(), tap);
}

TEST(IncomeServiceTest, SubscriberFactorUsesAtLeastTheMinimumCount) {
    // With 4 subscribers the count is raised to 10, giving 10 * 0.5 = 5 for passive and 10 * 0.25
    // = 2.5 for tap. With 40 the real count is used: 20 and 10. With the factor switched off, even
    // 1000 subscribers leave both at 1.
    struct Case {
        bool useSubs;
        float subs;
        float expectedFactorPassive;
        float expectedFactorTap;
    };
    // Passive 0.5 and tap 0.25 per subscriber, at least 10 subscribers.
    const Case cases[] = {
        {false, 1000, 1, 1},
        {true, 4, 5, 2.5f},
        {true, 10, 5, 2.5f},
        {true, 40, 20, 10},
    };
    for (const Case& c : cases) {
        IncomeWorld world;
        // Set before Start, because the stable income is read right after it with no recalculation
        // in between.
        world.Configs().Subs->UseSubsIncomeK = c.useSubs;
        world.Configs().Subs->SubsIncomePassiveK = 0.5f;
        world.Configs().Subs->SubsIncomeTapK = 0.25f;
        world.Configs().Subs->SubsIncomeMinCount = 10;
        world.Game().Subs = c.subs;
        world.Start();
        const auto [passive, tap] = world.StuffsIncomeByHand();
        EXPECT_FLOAT_EQ(world.Income().PassiveStable(), passive * c.expectedFactorPassive) << c.subs;
        EXPECT_FLOAT_EQ(world.Income().TapStable(), tap * c.expectedFactorTap) << c.subs;
    }
}

TEST(IncomeServiceTest, UpgradesMultiplyBothOfTheirIncomeUpgrades) {
    IncomeWorld world;
    world.Start();
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::PassiveIncome0)].Lvl = 1;  // x2
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::PassiveIncome1)].Lvl = 2;  // x4
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::TapIncome1)].Lvl = 1;      // x2
    // At level 3 its value is 8, so it would show clearly if it got into either income.
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::HoldMax)].Lvl = 3;         // no income effect
    // The levels were written past the service, so each upgrade's value has to be refreshed before
    // the income stage that reads it.
    for (EUpgradeId id : {EUpgradeId::PassiveIncome0, EUpgradeId::PassiveIncome1, EUpgradeId::TapIncome1, EUpgradeId::HoldMax})
        world.Upgrades().UpdateValue(id);
    world.Income().RecalcUpgrades();
    world.Income().RecalcFull();
    // The two passive upgrades multiply each other: 2 * 4 = 8. Tap has only its single doubling.
    EXPECT_FLOAT_EQ(world.Income().PassiveUpgraded(), world.Income().PassiveStable() * 8);
    EXPECT_FLOAT_EQ(world.Income().TapUpgraded(), world.Income().TapStable() * 2);
    // No boost runs and the global multiplier is 1, so the last stage changes nothing.
    EXPECT_FLOAT_EQ(world.Income().PassiveFull(), world.Income().PassiveUpgraded());
}

TEST(IncomeServiceTest, TemporaryFactorsMultiplyOrAdd) {
    // The flags say which boosts run, the two factors what they should make together before the
    // global multiplier.
    struct Case {
        const char* name;
        bool multiply;
        bool fireboost;   // x2
        bool adPassive;   // x3
        bool supplyPass;  // x2
        bool adTap;       // x7
        float passiveFactor;
        float tapFactor;
    };
    // With all three passive boosts, multiplying gives 2 * 3 * 2 = 12 and adding gives 2 + 3 + 2 =
    // 7. Adding a single boost of 2 gives 2, not 3, and adding none gives 1 rather than 0, which
    // would wipe out the income.
    const Case cases[] = {
        {"multiply all", true, true, true, true, false, 12, 1},
        {"sum all", false, true, true, true, false, 7, 1},
        {"sum supply only", false, false, false, true, false, 2, 1},
        {"sum nothing", false, false, false, false, false, 1, 1},
        {"multiply nothing", true, false, false, false, false, 1, 1},
        {"multiply tap ad boost", true, false, false, false, true, 1, 7},
        {"sum tap ad boost", false, false, false, false, true, 1, 7},
    };
    for (const Case& c : cases) {
        IncomeWorld world;
        world.Configs().Money->UseTempBoostsMultiplyIncome = c.multiply;
        // Applies on top of the combined boosts in both modes: adding all three gives 7 * 1.5 =
        // 10.5 times the upgraded income.
        world.Configs().Money->GlobalIncomeMultiplier = 1.5f;
        world.Configs().AdOffers->AdBoostPassiveMult = 3;
        // The passive supply boost is 2 here instead of the usual 3.
        world.Configs().Supplies = IncomeSuppliesConfig(2);
        world.Start();
        if (c.fireboost) {
            // No frame runs in this test, so the state is moved to Going by hand after the time
            // and the factor of 2 are set.
            world.Fireboost().SetOrExtend(60, 2);
            world.Fireboost().SetState(FireboostService::EState::Going);
        }
        if (c.adPassive) world.Game().AdPassiveBoostSecsLeft = 30;
        if (c.adTap) world.Game().AdTapBoostSecsLeft = 30;
        if (c.supplyPass) SavedSupply(world, ESupplyId::PassiveIncomeBoost).SecsLeft = 30;
        // The boosts were set without events, so the temporary factors must be recalculated before
        // the full income that uses them.
        world.Income().RecalcTempMults();
        world.Income().RecalcFull();
        EXPECT_FLOAT_EQ(world.Income().PassiveFull(), world.Income().PassiveUpgraded() * c.passiveFactor * 1.5f) << c.name;
        EXPECT_FLOAT_EQ(world.Income().TapFull(), world.Income().TapUpgraded() * c.tapFactor * 1.5f) << c.name;
    }
}

TEST(IncomeServiceTest, TapFullIterIsTheTapIncomeOfOneTick) {
    IncomeWorld world;
    world.Configs().Money->GlobalIncomeMultiplier = 2;
    world.Start();
    EXPECT_FLOAT_EQ(world.Income().TapFull(), world.Income().TapUpgraded() * 2);
    // One hold tick lasts 0.25 s in these configs, so it earns a quarter of the tap income.
    EXPECT_FLOAT_EQ(world.Income().TapFullIter(), world.Income().TapFull() * 0.25f);
}

// Which triggers recompute what, and that a frame raises at most one income event.
TEST(IncomeSystemTest, RecomputesOnItsTriggersWithOneEventAFrame) {
    using Add = std::function<void(plix::PlixSignalsContext&)>;
    using Prepare = std::function<void(IncomeWorld&)>;
    struct Case {
        const char* name;
        Prepare prepare;  // the state change behind the trigger
        Add add;
        int events;
        float passiveRatio;  // PassiveFull after / before; -1: higher
    };
    // Raises the level and its value but adds no event, which is why the matching event is
    // supplied separately.
    const auto buyUpgrade = [](EUpgradeId id) {
        return [id](IncomeWorld& w) { w.Upgrades().AddLvlWithCostAndValueUpdate(id); };
    };
    const auto upgradeEvent = [](EUpgradeId id) {
        return [id](plix::PlixSignalsContext& s) { s.Get<UpgradePurchasedEvent>().Add().Id = id; };
    };
    const auto supplyApplied = [](ESupplyId id) {
        return [id](plix::PlixSignalsContext& s) { s.Get<SupplyAppliedEvent>().Add().Id = id; };
    };
    // For cases where the event comes alone. The recalculation then ends at the same income, yet
    // the income event is still expected.
    const Prepare none = [](IncomeWorld&) {};
    // The ratios follow from the test configs: an income upgrade doubles, the passive supply boost
    // gives 3 and the ad boost 5. Events that concern only HoldMax or UnlimitedHold must raise
    // nothing.
    const Case cases[] = {
        {"nothing", none, {}, 0, 1},
        {"equipment level", [](IncomeWorld& w) { w.Game().Stuffs[0].Lvl += 5; },
         [](plix::PlixSignalsContext& s) { s.Get<StuffPurchasedEvent>().Add(); }, 1, -1},
        {"equipment, subscribers and an income upgrade together",
         [](IncomeWorld& w) {
             // Three kinds of change in one frame, with the purchase event added twice, must still
             // end in a single income event.
             w.Game().Stuffs[0].Lvl += 5;
             w.Upgrades().AddLvlWithCostAndValueUpdate(EUpgradeId::PassiveIncome1);
         },
         [](plix::PlixSignalsContext& s) {
             s.Get<StuffPurchasedEvent>().Add();
             s.Get<StuffPurchasedEvent>().Add();
             s.Get<SubsChangedEvent>().Add().delta = 3;
             s.Get<UpgradePurchasedEvent>().Add().Id = EUpgradeId::PassiveIncome1;
         },
         1, -1},
        {"income upgrade", buyUpgrade(EUpgradeId::PassiveIncome0), upgradeEvent(EUpgradeId::PassiveIncome0), 1, 2},
        {"income upgrade after another", buyUpgrade(EUpgradeId::PassiveIncome1),
         [](plix::PlixSignalsContext& s) {
             // The HoldMax event comes first and has no effect on income; it must not keep the
             // system from seeing the one behind it.
             s.Get<UpgradePurchasedEvent>().Add().Id = EUpgradeId::HoldMax;
             s.Get<UpgradePurchasedEvent>().Add().Id = EUpgradeId::PassiveIncome1;
         },
         1, 2},
        {"other upgrade", buyUpgrade(EUpgradeId::HoldMax), upgradeEvent(EUpgradeId::HoldMax), 0, 1},
        {"subscribers", none, [](plix::PlixSignalsContext& s) { s.Get<SubsChangedEvent>().Add().delta = 1; }, 1, 1},
        {"unlimited hold applied", [](IncomeWorld& w) { SavedSupply(w, ESupplyId::UnlimitedHold).SecsLeft = 10; },
         supplyApplied(ESupplyId::UnlimitedHold), 0, 1},
        {"passive boost applied", [](IncomeWorld& w) { SavedSupply(w, ESupplyId::PassiveIncomeBoost).SecsLeft = 10; },
         supplyApplied(ESupplyId::PassiveIncomeBoost), 1, 3},
        {"tap boost timed out", none,
         [](plix::PlixSignalsContext& s) { s.Get<SupplyTimeoutEvent>().Add().Id = ESupplyId::TapIncomeBoost; }, 1, 1},
        {"other supply timed out", none,
         [](plix::PlixSignalsContext& s) { s.Get<SupplyTimeoutEvent>().Add().Id = ESupplyId::UnlimitedHold; }, 0, 1},
        {"fireboost started",
         [](IncomeWorld& w) {
             // The factor of 4 is the expected ratio.
             w.Fireboost().SetOrExtend(30, 4);
             w.Fireboost().SetState(FireboostService::EState::Going);
         },
         [](plix::PlixSignalsContext& s) { s.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = true; }, 1, 4},
        {"ad boost started", [](IncomeWorld& w) { w.Game().AdPassiveBoostSecsLeft = 10; },
         [](plix::PlixSignalsContext& s) { s.Get<AdBoostStartedEvent>().Add(); }, 1, 5},
        {"ad boost ended", none, [](plix::PlixSignalsContext& s) { s.Get<AdBoostEndedEvent>().Add(); }, 1, 1},
        {"level and boost together",
         [](IncomeWorld& w) {
             // An upgrade and a boost touch different stages, and both must be in the result: 2 *
             // 5 = 10.
             w.Upgrades().AddLvlWithCostAndValueUpdate(EUpgradeId::PassiveIncome0);
             w.Game().AdPassiveBoostSecsLeft = 10;
         },
         [](plix::PlixSignalsContext& s) {
             s.Get<UpgradePurchasedEvent>().Add().Id = EUpgradeId::PassiveIncome0;
             s.Get<AdBoostStartedEvent>().Add();
         },
         1, 10},
    };
    for (const Case& c : cases) {
        IncomeWorld world;
        world.Start();
        // Start has already worked out the income, so this is the value before the change.
        const float before = world.Income().PassiveFull();
        // The state is changed before the frame, because the system reads it when it meets the
        // event.
        c.prepare(world);
        // The events go in just ahead of the income system, so they are handled in this same
        // frame.
        const IncomeFrame frame = world.Frame({}, c.add);
        EXPECT_EQ(frame.incomeChanged, c.events) << c.name;
        const float after = world.Income().PassiveFull();
        // A positive ratio is checked exactly; the -1 of the equipment cases asks only for a rise.
        if (c.passiveRatio > 0) {
            EXPECT_FLOAT_EQ(after, before * c.passiveRatio) << c.name;
        } else {
            EXPECT_GT(after, before) << c.name;  // the equipment stage followed the new level
        }
        // The events are gone by now, and a boost of 10 s or more outlasts a quarter second frame,
        // so nothing may trigger again.
        EXPECT_EQ(world.Frame().incomeChanged, 0) << c.name << ": the next frame has no trigger";
    }
}

}  // namespace
}  // namespace tapcast::features::test
