/*
 * Checks the gold balance and the piggy bank, first through the service called directly, then
 * through the piggy system run one frame at a time. Purchases put into a frame are counted, and
 * each full period of them adds gold to the piggy up to a maximum that depends on area, piggy
 * number and upgrade. Buying the piggy pays out its content and moves it to the next number with a
 * fresh base. Tests set configs and saved values on the world first and then call Start, which
 * builds the services from them.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string_view>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/RegisterGold.h"
#include "features/gold/Services/GoldService.h"
#include "features/gold/Systems/PiggySystem.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "tests/features/PiggyTestConfigs.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {
namespace {

using Piggy = ConfigDonates::ConfigPiggy;
using shell::EStuffId;
using shell::EUpgradeId;

// The equipment tests' neutral upgrades, with PiggyMax rising by 0.5 per level bought.
std::shared_ptr<ConfigUpgrades> PiggyUpgradesConfig() {
    std::shared_ptr<ConfigUpgrades> upgrades = NeutralUpgradesConfig();
    // One level bought thus lifts the upgrade's value from 1 to 1.5, which the maximum is
    // multiplied by.
    upgrades->Get(EUpgradeId::PiggyMax).ValueDelta = 0.5f;
    return upgrades;
}

constexpr std::array<std::string_view, 1> kSystemNames{"PiggySystem"};

// What the piggy system added in one frame.
struct PiggyFrame {
    std::vector<PiggyPurchasedEvent> purchased;
    int goldChanged = 0;  // PiggyGoldChangedEvent entries
};

// Gold and the piggy bank over real services, the piggy system run frame by frame. The
// purchases and applied rewards of a frame are put in as the systems before it add them.
class PiggyWorld {
public:
    // The configs are filled here and can still be changed by a test until Start. The system draws
    // its fills from the seeded random, so a seed fixes their sequence.
    explicit PiggyWorld(std::uint64_t seed = 1) : random(seed), piggySystem(random) {
        SetSmallStuffsConfigs(contexts.Configs());
        Configs().Upgrades = PiggyUpgradesConfig();
        Configs().Donates = PiggyDonatesConfig();
        Configs().Donates->GoldKPerPiggyNumber = 0.5f;  // factor 1.5 at number 1, 3 from number 4
        Configs().Donates->GoldKPiggyCountMax = 4;
        registry.Register<StuffsService>();
        registry.Register<StuffsCostService>();
        registry.Register<AreaService>();
        registry.Register<UpgradesService>();
        // RegisterGold takes both registries, so a local one is supplied for the systems. It ends
        // with the constructor; the frames run the piggySystem member instead.
        shell::SystemsRegistry systems({kSystemNames});
        RegisterGold(systems, registry);
    }

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    Piggy& PiggyConfig() { return Configs().Donates->Piggy; }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    // Gold() and Services() dereference a pointer that is null until Start has run, so they may be
    // called only after it. Game(), Configs() and Signals() work before it.
    GoldService& Gold() { return services->Get<GoldService>(); }
    shell::ServicesContext& Services() { return *services; }
    plix::PlixSignalsContext& Signals() { return signals; }

    // Builds the services from the configs and models as they stand now, then readies the system:
    // its signals are injected and its context has services and configs before Init is called.
    void Start() {
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(),
                                                            contexts.Models());
        plix::PlixInjector(signals).Inject(piggySystem);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        systemsContext->configs = &Configs();
        piggySystem.Init(*systemsContext);
    }

    // Plays one frame: the given events are added first, then the system runs on them. Its own
    // events are copied out before OnFrameEnd closes the frame, so the result stays usable
    // afterwards.
    PiggyFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {}) {
        if (add) add(signals);
        piggySystem.Run();
        PiggyFrame frame;
        for (const auto& e : signals.Get<PiggyPurchasedEvent>()) frame.purchased.push_back(e);
        frame.goldChanged = signals.Get<PiggyGoldChangedEvent>().Count();
        signals.OnFrameEnd();
        return frame;
    }

    // Reports one purchase event that spans count levels. The system counts the levels, not the
    // event, so BuyLevels(7) is seven purchases.
    PiggyFrame BuyLevels(int count, bool relocated = false) {
        return Frame([&](plix::PlixSignalsContext& s) {
            StuffPurchasedEvent& e = s.Get<StuffPurchasedEvent>().Add();
            e.Id = EStuffId::Cam;
            e.LvlBefore = 1;
            e.LvlAfter = 1 + count;
            if (relocated) s.Get<shell::AreaRelocatedEvent>().Add();
        });
    }

    // An upgrade event counts as a single purchase.
    PiggyFrame BuyUpgrade() {
        return Frame([](plix::PlixSignalsContext& s) { s.Get<UpgradePurchasedEvent>().Add().Id = EUpgradeId::TapIncome0; });
    }

    // The shop's purchase of the piggy as the reward application delivers it: the piggy's
    // gold made fixed, added to the balance, and the applied command reported.
    PiggyFrame BuyPiggy(bool relocated = false) {
        return Frame([&](plix::PlixSignalsContext& s) {
            auto reward = std::make_shared<shell::RewardGoldFixed>();
            // The total, bonus included, has to be read before the system runs, because the sale
            // then resets the base and changes the number.
            reward->Amount = Gold().GoldInPiggyTotal();
            Gold().Change(reward->Amount, shell::ESource::Donate, s.Get<shell::GoldChangedEvent>());
            RewardAppliedEvent& applied = s.Get<RewardAppliedEvent>().Add();
            applied.Reward = reward;
            applied.Source = shell::ESource::Donate;
            // This id marks the reward as the piggy's sale; a donate reward with another id sells
            // nothing.
            applied.SourceDonateId = shell::EDonateId::ShopPiggy;
            if (relocated) s.Get<shell::AreaRelocatedEvent>().Add();
        });
    }

    const PiggySystem& System() const { return piggySystem; }

private:
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    // Members are initialized in the order they are declared, so random has to stand before the
    // piggySystem built with it. The services likewise stand before the context made from them and
    // are destroyed after it.
    platform::Random random;
    PiggySystem piggySystem;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

TEST(GoldServiceTest, ChangesAddAndAnnounceExceptZero) {
    PiggyWorld world;
    world.Start();
    // No frame is run here, so the events of all calls gather in the pool and the count covers the
    // whole test.
    auto& pool = world.Signals().Get<shell::GoldChangedEvent>();
    world.Gold().Change(0, shell::ESource::QA, pool);
    EXPECT_EQ(pool.Count(), 0);

    world.Gold().Change(30, shell::ESource::Task, pool);
    world.Gold().Change(-45, shell::ESource::Upgrade, pool);  // no clamping: spenders test first
    // The balance starts at 0, so 30 - 45 = -15 shows that a change may take it below zero. The
    // service and the model must agree on it.
    EXPECT_EQ(world.Gold().Gold(), -15);
    EXPECT_EQ(world.Game().Gold, -15);
    ASSERT_EQ(pool.Count(), 2);
    std::vector<std::pair<int, shell::ESource>> seen;
    for (const shell::GoldChangedEvent& e : pool) seen.emplace_back(e.Delta, e.Source);
    EXPECT_EQ(seen, (std::vector<std::pair<int, shell::ESource>>{{30, shell::ESource::Task},
                                                                  {-45, shell::ESource::Upgrade}}));
}

TEST(GoldServiceTest, ABalanceAtTheEndOfTheIntRangeStaysThere) {
    PiggyWorld world;
    world.Game().Gold = std::numeric_limits<int>::max() - 1;
    world.Start();
    auto& pool = world.Signals().Get<shell::GoldChangedEvent>();
    // One below the limit plus 5 would overflow an int, which is undefined behavior for signed
    // values; the balance stops at the limit instead.
    world.Gold().Change(5, shell::ESource::QA, pool);
    EXPECT_EQ(world.Gold().Gold(), std::numeric_limits<int>::max());
}

TEST(GoldServiceTest, PiggyMaximumOverAreaNumberAndUpgrade) {
    struct Case {
        const char* name;
        int area;
        bool incremental;
        int number;
        int piggyMaxLvls;  // levels of the PiggyMax upgrade bought (value 1 + 0.5 each)
        int goldMaxBase;
        int expected;
    };
    // The maximum is the base times an area, a number and an upgrade factor. At area 2 the area
    // factor is 1.4 linear and 1.6 incremental, so number 1 gives 100 × 1.4 × 1.5 = 210 and 100 ×
    // 1.6 × 1.5 = 240. Number 6 counts as 4, which gives 100 × 1.4 × 3 = 420. Exact halves round
    // to the even neighbor: 5 × 1.5 = 7.5 becomes 8, and 3 × 1.5 = 4.5 becomes 4.
    const Case cases[] = {
        {"area 2 linear, number 1", 2, false, 1, 0, 100, 210},
        {"area 2 incremental, number 1", 2, true, 1, 0, 100, 240},
        {"number 6 stops at the count cap of 4", 2, false, 6, 0, 100, 420},
        {"area 0 number 0", 0, true, 0, 0, 100, 100},
        {"upgrade value 1.5", 0, false, 0, 1, 100, 150},
        {"7.5 rounds to the even 8", 0, false, 1, 0, 5, 8},
        {"4.5 rounds to the even 4", 0, false, 1, 0, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiggyWorld world;
        world.PiggyConfig().IsGoldMaxIncremental = c.incremental;
        world.PiggyConfig().GoldMaxBase = c.goldMaxBase;
        // Keeps the starting base below even the smallest maximum of the table, which is 4.
        world.PiggyConfig().GoldBase = 0;
        world.Game().Area = c.area;
        world.Game().PiggyNumber = c.number;
        world.Start();
        for (int i = 0; i < c.piggyMaxLvls; ++i)
            world.Services().Get<UpgradesService>().AddLvlWithCostAndValueUpdate(EUpgradeId::PiggyMax);
        // The levels were bought after Start, so the maximum is worked out again before it is
        // read.
        world.Gold().UpdatePiggyMax();
        EXPECT_EQ(world.Gold().GoldInPiggyMax(), c.expected);
    }
}

TEST(GoldServiceTest, PiggyBonusByNumber) {
    struct Case {
        int number;
        int base;
        int bonus;
    };
    // Factors [0, 0.25]: the last one serves every higher number; 2.5 and 3.5 round to even.
    const Case cases[] = {{0, 10, 0}, {1, 10, 2}, {5, 10, 2}, {1, 14, 4}, {1, 40, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "number " << c.number << " base " << c.base);
        PiggyWorld world;
        world.Game().PiggyNumber = c.number;
        world.Game().PiggyGoldBase = c.base;
        world.Start();
        EXPECT_EQ(world.Gold().GoldInPiggyBonusOnly(), c.bonus);
        EXPECT_EQ(world.Gold().GoldInPiggyTotal(), c.base + c.bonus);
    }
}

TEST(GoldServiceTest, StartRaisesTheBaseToGoldBaseOnly) {
    PiggyWorld fresh;
    fresh.Start();
    EXPECT_EQ(fresh.Game().PiggyGoldBase, 10);

    PiggyWorld saved;
    // A saved base above GoldBase is progress the player has made, so Start must leave it alone.
    saved.Game().PiggyGoldBase = 60;
    saved.Start();
    EXPECT_EQ(saved.Game().PiggyGoldBase, 60);
}

TEST(GoldServiceTest, AddingFillsUpToTheMaximumAndAnnouncesChangesOnly) {
    PiggyWorld world;
    world.Start();
    auto& pool = world.Signals().Get<PiggyGoldChangedEvent>();
    world.Gold().AddGoldToPiggy(0, pool);
    EXPECT_EQ(pool.Count(), 0);
    // The piggy starts at 10 of 100, so 85 brings it to 95. The next 50 would make 145 and are cut
    // to 100, which is still a change and so announced.
    world.Gold().AddGoldToPiggy(85, pool);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 95);
    EXPECT_FALSE(world.Gold().IsPiggyFull());
    world.Gold().AddGoldToPiggy(50, pool);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 100);
    EXPECT_TRUE(world.Gold().IsPiggyFull());
    world.Gold().AddGoldToPiggy(5, pool);  // already full: the total stays
    EXPECT_EQ(pool.Count(), 2);
}

TEST(GoldServiceTest, ABaseAboveTheMaximumIsNotFullAndTheNextFillLowersIt) {
    PiggyWorld world;
    world.PiggyConfig().GoldBase = 150;
    world.Start();
    // The base of 150 is past the maximum of 100, and only a base at the maximum counts as full.
    // The piggy therefore still accepts a fill, and 150 + 5 is cut down to 100.
    EXPECT_FALSE(world.Gold().IsPiggyFull());
    world.Gold().AddGoldToPiggy(5, world.Signals().Get<PiggyGoldChangedEvent>());
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 100);
    EXPECT_TRUE(world.Gold().IsPiggyFull());
}

TEST(PiggySystemTest, FillsEveryPurchsBetweenFillCountedPurchases) {
    PiggyWorld world;
    world.Start();
    PiggyFrame f = world.BuyLevels(2);
    EXPECT_EQ(f.goldChanged, 0);
    EXPECT_EQ(world.System().FillCounter(), 2);
    // The period is three purchases: two levels and this upgrade complete it. The fill adds 5 to
    // the base of 10 and sets the counter back to 0.
    f = world.BuyUpgrade();
    EXPECT_EQ(f.goldChanged, 1);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 15);
    EXPECT_EQ(world.System().FillCounter(), 0);

    // 7 = 2 × 3 + 1, so the base rises by 2 × 5 to 25 and one purchase carries over to the next
    // period.
    f = world.BuyLevels(7);  // two fills at once, one announcement, 1 left counted
    EXPECT_EQ(f.goldChanged, 1);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 25);
    EXPECT_EQ(world.System().FillCounter(), 1);
}

TEST(PiggySystemTest, AFillAddsTheExtraGoldOfTheNumberAndUsesTheCurrentArea) {
    PiggyWorld world;
    world.PiggyConfig().PurchsBetweenFill = 1;
    world.PiggyConfig().FillExtraGoldPerNumber = 2;
    world.Game().PiggyNumber = 3;
    world.Game().Area = 1;
    world.Start();
    const int before = world.Gold().PiggyGoldBase();
    world.BuyUpgrade();
    // The area's entry gives 7 and number 3 adds 2 × 3, so one fill is worth 13.
    EXPECT_EQ(world.Gold().PiggyGoldBase(), before + 7 + 2 * 3);

    // The area is changed after Start to show that it is read at each fill and not kept from the
    // beginning.
    world.Game().Area = 2;  // past the configured areas: the last entry serves
    world.BuyUpgrade();
    EXPECT_EQ(world.Gold().PiggyGoldBase(), before + 2 * (7 + 2 * 3));
}

TEST(PiggySystemTest, TheLastFillStopsAtTheMaximumAndAFullPiggyCountsNothing) {
    PiggyWorld world;
    // A single entry leaves the weighted pick no choice, so each fill is worth 60.
    world.PiggyConfig().FillGoldsAndChancesByArea = {{{{60, 1}}}};
    world.Start();
    world.BuyLevels(6);  // 10 + 2 × 60 stops at 100
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 100);
    EXPECT_TRUE(world.Gold().IsPiggyFull());
    EXPECT_EQ(world.BuyLevels(2).goldChanged, 0);
    // With the two levels before, this would be the third purchase and a full period. The counter
    // stays at 0 because a full piggy does not save purchases up for later.
    world.BuyUpgrade();
    EXPECT_EQ(world.System().FillCounter(), 0);
}

TEST(PiggySystemTest, FillsOfZeroGoldAnnounceNothing) {
    PiggyWorld world;
    world.PiggyConfig().FillGoldsAndChancesByArea = {{{{0, 1}}}};
    world.Start();
    // The period is completed, but a fill of 0 leaves the total as it was, and only changes are
    // announced.
    EXPECT_EQ(world.BuyLevels(3).goldChanged, 0);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 10);
}

// The weighted pick draws from the stream the system was given: one seed gives one
// sequence of fills, and the golds come in proportion to their chances.
TEST(PiggySystemTest, SeededFillsRepeatAndFollowTheChances) {
    auto fills = [](std::uint64_t seed) {
        PiggyWorld world(seed);
        // With a period of 1, each upgrade bought is exactly one fill, and the difference in the
        // base shows which gold was picked.
        world.PiggyConfig().PurchsBetweenFill = 1;
        // 400 fills of at most 100 add up to 40,000, so this maximum never cuts one short and
        // falsifies a difference.
        world.PiggyConfig().GoldMaxBase = 1'000'000;
        world.PiggyConfig().FillGoldsAndChancesByArea = {{{{1, 3}, {100, 1}}}};
        world.Start();
        std::vector<int> golds;
        for (int i = 0; i < 400; ++i) {
            const int before = world.Gold().PiggyGoldBase();
            world.BuyUpgrade();
            golds.push_back(world.Gold().PiggyGoldBase() - before);
        }
        return golds;
    };
    const std::vector<int> a = fills(42);
    EXPECT_EQ(a, fills(42));
    // A different seed has to give a different sequence; otherwise the equality above would also
    // hold for a system that ignores its seed.
    EXPECT_NE(a, fills(43));
    int big = 0;
    for (int g : a) {
        ASSERT_TRUE(g == 1 || g == 100) << g;
        big += g == 100;
    }
    // The chances 3 and 1 make 100 the pick in one of four fills. The bounds lie 40 to either
    // side, more than four standard deviations of about 8.7, and the fixed seed keeps the result
    // the same on each run.
    EXPECT_GT(big, 60);  // about 100 of 400
    EXPECT_LT(big, 140);
}

TEST(PiggySystemTest, BuyingThePiggyMovesToTheNextNumber) {
    PiggyWorld world;
    world.Game().Gold = 7;
    world.Game().PiggyNumber = 1;
    world.Game().PiggyGoldBase = 40;
    world.Start();
    ASSERT_EQ(world.Gold().GoldInPiggyTotal(), 50);  // 40 and a bonus of 10
    const PiggyFrame f = world.BuyPiggy();
    ASSERT_EQ(f.purchased.size(), 1u);
    // The event describes the piggy that was sold, so it carries number 1 and its 50 gold although
    // the service has already moved on to number 2.
    EXPECT_EQ(f.purchased[0].Number, 1);
    EXPECT_EQ(f.purchased[0].ContainedGold, 50);
    // 7 + 50: BuyPiggy has paid the gold out once, and the system must not add it again.
    EXPECT_EQ(world.Gold().Gold(), 57);
    EXPECT_EQ(world.Gold().PiggyNumber(), 2);
    // The new piggy starts from GoldBase; nothing of the old 40 carries over.
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 10);
    EXPECT_EQ(world.Gold().GoldInPiggyTotal(), 12);  // 10 and 2.5 rounded to the even 2
    EXPECT_EQ(world.Gold().GoldInPiggyMax(), 200);   // factor 0.5 × 2 + 1
    EXPECT_EQ(f.goldChanged, 1);
}

TEST(PiggySystemTest, OtherAppliedRewardsBuyNoPiggy) {
    PiggyWorld world;
    world.Start();
    // Two rewards that must not count as a sale: a donate one with the id of another product, and
    // a gift that has no donate id set.
    const PiggyFrame f = world.Frame([](plix::PlixSignalsContext& s) {
        RewardAppliedEvent& a = s.Get<RewardAppliedEvent>().Add();
        a.Source = shell::ESource::Donate;
        a.SourceDonateId = shell::EDonateId::ShopGoldA;
        s.Get<RewardAppliedEvent>().Add().Source = shell::ESource::Gift;
    });
    EXPECT_TRUE(f.purchased.empty());
    EXPECT_EQ(world.Gold().PiggyNumber(), 0);
}

TEST(PiggySystemTest, ARelocationFrameCountsNoPurchasesButSellsThePiggy) {
    PiggyWorld world;
    world.Start();
    // Five levels would normally make one fill and leave two counted. In a frame with a relocation
    // they are dropped altogether, not put off to the next one.
    EXPECT_EQ(world.BuyLevels(5, true).goldChanged, 0);
    EXPECT_EQ(world.System().FillCounter(), 0);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 10);

    // The sale does not depend on the counting of purchases, so a relocation in the same frame
    // must not lose a piggy that was paid for.
    const PiggyFrame f = world.BuyPiggy(true);
    EXPECT_EQ(f.purchased.size(), 1u);
    EXPECT_EQ(world.Gold().PiggyNumber(), 1);
}

// A fill period below 1 (a remote value of 0 included) never fills and divides by nothing.
TEST(PiggySystemTest, AFillPeriodBelowOneNeverFills) {
    // Zero would be a division by zero, and a negative period stands for the other values below 1.
    // In both cases purchases are not even counted.
    for (int between : {0, -2}) {
        SCOPED_TRACE(between);
        PiggyWorld world;
        world.PiggyConfig().PurchsBetweenFill = between;
        world.Start();
        EXPECT_EQ(world.BuyLevels(4).goldChanged, 0);
        world.BuyUpgrade();
        EXPECT_EQ(world.Gold().PiggyGoldBase(), 10);
        EXPECT_EQ(world.System().FillCounter(), 0);
    }
}

TEST(PiggySystemTest, AnAreaWithoutFillGoldsFillsNothing) {
    PiggyWorld world;
    world.PiggyConfig().FillGoldsAndChancesByArea = {{}};
    world.Start();
    // Three levels complete a period, but with no golds to pick from, the base stays at 10 and
    // nothing is announced.
    EXPECT_EQ(world.BuyLevels(3).goldChanged, 0);
    EXPECT_EQ(world.Gold().PiggyGoldBase(), 10);
}

}  // namespace
}  // namespace tapcast::features::test
