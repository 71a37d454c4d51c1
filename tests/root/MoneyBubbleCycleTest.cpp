// The money bubble cycle in the real Main group over the shipped data, on simulated time with
// a seeded stream: cooldown, spawn, catch or miss and cooldown again; what blocks it (the
// opening switch, a shown screen, a narrative scene); time away in a cooldown; the golden
// bubble's forced, chance and switched-off cases; and the regular payouts.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/money-bubble/Commands/MoneyBubbleInteractCmd.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/Systems/MoneyBubbleSystem.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Services/RewardLocalizationHelper.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "platform/localization/Localization.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "platform/random/Random.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {
namespace {

using features::ConfigMoneyBubble;
using features::EBubbleType;
using features::EGoldenBubbleRewardType;
using features::MoneyBubbleService;
using State = MoneyBubbleService::State;

// Steps the idle loop on simulated time and checks when bubbles spawn, are missed or are caught,
// and what a catch pays. Tests build the harness through Make or MakeAndEndSwitch from
// CycleConfig, changed where the case needs it. UntilSpawn and UntilMiss then step frames until an
// event shows in the IdleLoopFrame that Step returns. Tap and other signals go in through the
// harness's Add before the Step that handles them, so the frame to read is the one after the call.
// Time checks allow a few frames of slack because events fall on frame boundaries.
constexpr float kInterval = 10;
// A bubble nobody taps lasts these 4 s and is followed by the 10 s cooldown, so untouched spawns
// come 14 s apart. The golden bubble cases count in that period.
constexpr float kDuration = 4;

// An empty type that serves only as the argument of ScreenType::Of, to have some screen to show.
struct AnyScreen {};

// A group of one fixed gold reward of `gold`.
ConfigMoneyBubble::GoldenBubbleRewardSelectionItemData GoldGroup(EGoldenBubbleRewardType type, int weight, int gold) {
    ConfigMoneyBubble::GoldenBubbleRewardSelectionItemData group;
    group.RewardType = type;
    group.Weight = weight;
    shell::RewardGoldFixed reward;
    reward.Amount = gold;
    // With a single entry, choosing the group settles the reward, and its amount tells a test
    // which group was chosen.
    group.Rewards.push_back({1, std::make_shared<features::ConfigRewardGoldFixed>(reward)});
    return group;
}

// Every 10 s for 4 s, money only, golden bubbles off.
std::shared_ptr<ConfigMoneyBubble> CycleConfig() {
    auto c = std::make_shared<ConfigMoneyBubble>();
    c->IntervalSecs = kInterval;
    c->DurationSecs = kDuration;
    c->MoneyRewardK = 0.5f;
    c->RewardKPerArea = 2;
    c->GoldChance = 0;
    // Areas index this list from 0, and an area past its end takes the last entry: area 0 gives 3,
    // area 5 gives 9.
    c->GoldByArea = {3, 5, 9};
    c->IsGoldenBubbleEnabled = false;
    c->GoldenBubbleSpawnProbability = 0;
    c->GoldenBubbleSpawnInterval = 0;
    // Far beyond the simulated time of these tests, so no golden bubble is forced unless a test
    // lowers it.
    c->GoldenBubbleSpawnForcedViewInterval = 1e9f;
    // Both groups hold a gold reward, even the one of type Money, so a test can read either as
    // RewardGoldFixed and tell them apart by 7 and 11.
    c->GoldenBubbleRewardSelection = {GoldGroup(EGoldenBubbleRewardType::Gold, 1, 7),
                                      GoldGroup(EGoldenBubbleRewardType::Money, 1, 11)};
    return c;
}

class MoneyBubbleCycleTest : public ::testing::Test {
protected:
    // The default argument is evaluated at each call, so every harness gets its own config object.
    // Calling this again replaces the harness, and references taken from the old one must not be
    // used after that.
    void Make(std::shared_ptr<ConfigMoneyBubble> config = CycleConfig()) {
        // Seeded before the harness is built, so each harness starts from the same stream whatever
        // ran before it.
        platform::Random::Shared().Seed(2026);
        shell::ConfigsContext configs = ShippedIdleLoopConfigs();
        // Replaces the bubble config alone; the rest of the configs stay as shipped.
        configs.MoneyBubble = std::move(config);
        harness = std::make_unique<IdleLoopHarness>(IdleLoopHarness::kDelta, std::move(configs));
        harness->Start();
    }
    // For tests that don't look at the opening: it steps past the switch, before which the
    // cooldown does not count, and notes the time from which the first cooldown is measured.
    void MakeAndEndSwitch(std::shared_ptr<ConfigMoneyBubble> config = CycleConfig()) {
        Make(std::move(config));
        harness->RunUntilStartupSwitchEnded();
        switchEndedAt = harness->Now();
    }

    MoneyBubbleService& Service() { return harness->Service<MoneyBubbleService>(); }
    // Finds the system by trying each one in the Main group with dynamic_cast. A missing system
    // throws, so callers get a clear message instead of a null pointer. Needs a harness made by
    // Make.
    features::MoneyBubbleSystem& System() {
        for (plix::IPlixSystem* system : harness->MainGroup().GetAllSystems())
            if (auto* bubbles = dynamic_cast<features::MoneyBubbleSystem*>(system)) return *bubbles;
        throw std::logic_error("no MoneyBubbleSystem in the Main group");
    }

    // Frames until one spawns a bubble (at most `secs`); its type.
    std::optional<EBubbleType> UntilSpawn(double secs = 60) {
        // The tests count 32 frames to a second, so the default of 60 s is 1920 frames, several
        // times the 14 s between untouched spawns.
        const int frames = static_cast<int>(secs / IdleLoopHarness::kDelta);
        for (int i = 0; i < frames; ++i) {
            const IdleLoopFrame& f = harness->Step();
            // Returns right after the spawning frame, so Now() read next is the time of the spawn.
            // Misses on the way are passed over: called with a bubble still up, it lets that one
            // run out and finds the next.
            if (!f.bubbleSpawns.empty()) return f.bubbleSpawns.front();
        }
        return std::nullopt;
    }
    // Frames until one misses a bubble; false when none does within `secs`.
    bool UntilMiss(double secs = 60) {
        const int frames = static_cast<int>(secs / IdleLoopHarness::kDelta);
        for (int i = 0; i < frames; ++i)
            if (!harness->Step().bubbleMisses.empty()) return true;
        return false;
    }
    // Only queues the taps; the next Step handles them. All taps of one call land in the same
    // frame. The lambda copies its values, so it does not depend on this call's locals.
    void Tap(EBubbleType type = EBubbleType::Regular, int taps = 1) {
        harness->Add([type, taps](plix::PlixSignalsContext& s) {
            for (int i = 0; i < taps; ++i) s.Get<features::MoneyBubbleInteractCmd>().Add().BubbleType = type;
        });
    }
    std::vector<EBubbleType> SpawnTypes(int count) {
        std::vector<EBubbleType> types;
        for (int i = 0; i < count; ++i) {
            const std::optional<EBubbleType> type = UntilSpawn();
            // A timeout ends the list early, so the comparison with the expected types fails on
            // its length instead of looping on.
            if (!type) break;
            types.push_back(*type);
        }
        return types;
    }

    // Null until Make has run; the helpers above dereference it without a check.
    std::unique_ptr<IdleLoopHarness> harness;
    // Stays 0 after Make alone, so the test that steps through the switch itself sets it by hand.
    double switchEndedAt = 0;
};

TEST_F(MoneyBubbleCycleTest, CooldownSpawnMissCooldownSpawnCatchAndNothingBeforeTheOpeningSwitch) {
    Make();
    // Long before the switch ends nothing spawns, and those seconds do not count.
    for (int i = 0;; ++i) {
        // Bounds the wait at 1920 frames, a minute of play, so a switch that never ends fails the
        // test instead of hanging it.
        ASSERT_LT(i, 32 * 60) << "the opening switch did not end";
        const IdleLoopFrame& f = harness->Step();
        ASSERT_TRUE(f.bubbleSpawns.empty());
        if (f.startupSwitchEnded > 0) break;
    }
    switchEndedAt = harness->Now();
    ASSERT_EQ(UntilSpawn(), EBubbleType::Regular);
    // Had the seconds before the end of the switch counted, the spawn would come sooner than 10 s
    // after it.
    EXPECT_NEAR(harness->Now() - switchEndedAt, kInterval, 2 * IdleLoopHarness::kDelta);
    EXPECT_EQ(Service().CurrentState(), State::Active);

    const double spawnedAt = harness->Now();
    ASSERT_TRUE(UntilMiss());
    EXPECT_NEAR(harness->Now() - spawnedAt, kDuration, 2 * IdleLoopHarness::kDelta);
    EXPECT_EQ(Service().CurrentState(), State::Cooldown);

    // The new cooldown is measured from the miss, not from the spawn 4 s earlier.
    const double missedAt = harness->Now();
    ASSERT_EQ(UntilSpawn(), EBubbleType::Regular);
    EXPECT_NEAR(harness->Now() - missedAt, kInterval, 2 * IdleLoopHarness::kDelta);
    // Eight frames are a quarter of a second, well inside the bubble's 4 s, so the tap cannot
    // coincide with a miss.
    harness->Step(8);
    Tap();
    const IdleLoopFrame& caught = harness->Step();
    EXPECT_EQ(caught.bubbleCatches, std::vector<EBubbleType>{EBubbleType::Regular});
    EXPECT_TRUE(caught.bubbleMisses.empty());
    EXPECT_EQ(Service().CurrentState(), State::Cooldown);
    const double caughtAt = harness->Now();
    ASSERT_EQ(UntilSpawn(), EBubbleType::Regular);
    // A catch restarts the full cooldown just as a miss does; the unused part of the 4 s is not
    // added.
    EXPECT_NEAR(harness->Now() - caughtAt, kInterval, 2 * IdleLoopHarness::kDelta);
}

TEST_F(MoneyBubbleCycleTest, TwoTapsInAFrameCatchOnceAndPayOnce) {
    MakeAndEndSwitch();
    ASSERT_TRUE(UntilSpawn());
    Tap(EBubbleType::Regular, 2);
    const IdleLoopFrame& caught = harness->Step();
    EXPECT_EQ(caught.bubbleCatches.size(), 1u);
    EXPECT_EQ(caught.bubbleInteracts.size(), 1u);
    int bubbleCommands = 0;
    // Counted by source, because other features may add reward commands in the same frame.
    for (const features::RewardApplyCmd& cmd : harness->Signals().Get<features::RewardApplyCmd>())
        bubbleCommands += cmd.Source == shell::ESource::MoneyBubble ? 1 : 0;
    EXPECT_EQ(bubbleCommands, 1);
    // A tap on the cooldown that follows catches nothing.
    Tap();
    EXPECT_TRUE(harness->Step().bubbleCatches.empty());
}

TEST_F(MoneyBubbleCycleTest, AShownScreenOrANarrativeSceneMissesTheBubbleAndHoldsTheTimers) {
    MakeAndEndSwitch();
    auto& narrative = harness->Service<features::NarrativeService>();
    // Holds a way to start and a way to end each block, so both kinds go through the same checks.
    struct Blocker {
        const char* name;
        std::function<void()> block, unblock;
    };
    const std::vector<Blocker> blockers = {
        {"screen",
         [&] {
             // The screen is requested by a signal, while the narrative flag is set on its service
             // directly; for both, the Step after the block shows the miss.
             harness->Add([](plix::PlixSignalsContext& s) {
                 s.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<AnyScreen>();
             });
         },
         [&] { harness->CloseShownScreen(); }},
        {"narrative", [&] { narrative.SetIsGoing(true); }, [&] { narrative.SetIsGoing(false); }},
    };
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(UntilSpawn());
        // Four frames in, the bubble has most of its 4 s left, so a miss in the next frame can
        // only come from the block.
        harness->Step(4);
        b.block();
        const IdleLoopFrame& blocked = harness->Step();
        EXPECT_EQ(blocked.bubbleMisses, std::vector<EBubbleType>{EBubbleType::Regular});
        // Far longer than a cooldown while blocked: nothing spawns, the cooldown stands still.
        for (int i = 0; i < 32 * 30; ++i) ASSERT_TRUE(harness->Step().bubbleSpawns.empty());
        EXPECT_EQ(Service().CurrentTimer(), 0);
        b.unblock();
        // One frame for the game to notice that the block is gone; the full 10 s are measured from
        // there, since the timer stood at 0.
        harness->Step();
        const double freedAt = harness->Now();
        ASSERT_TRUE(UntilSpawn());
        EXPECT_NEAR(harness->Now() - freedAt, kInterval, 2 * IdleLoopHarness::kDelta);
        // Lets the bubble run out, so the next blocker starts from a cooldown.
        ASSERT_TRUE(UntilMiss());
    }
}

TEST_F(MoneyBubbleCycleTest, SecondsAwayCountInTheCooldown) {
    MakeAndEndSwitch();
    // 64 frames, which is 2 s of play.
    harness->Step(32 * 2);
    harness->Add([](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = 5; });
    ASSERT_TRUE(UntilSpawn());
    // 2 s played, 5 away, so 3 more of play.
    EXPECT_NEAR(harness->Now() - switchEndedAt, kInterval - 5, 3 * IdleLoopHarness::kDelta);
}

TEST_F(MoneyBubbleCycleTest, TheForcedGoldenBubbleComesAfterItsIntervalEvenWhileTheIntervalTimerRuns) {
    auto config = CycleConfig();
    config->IsGoldenBubbleEnabled = true;
    // A chance of 1 removes the draw from the outcome: a golden bubble comes whenever the interval
    // timer allows it.
    config->GoldenBubbleSpawnProbability = 1;
    config->GoldenBubbleSpawnInterval = 1000;  // no golden bubble by chance after the first
    config->GoldenBubbleSpawnForcedViewInterval = 40;
    MakeAndEndSwitch(config);
    // Spawns every 14 s: the first by chance (the interval timer starts at 0), then the
    // stopwatch reaches 40 at the third spawn after it (42 s).
    EXPECT_EQ(SpawnTypes(5), (std::vector<EBubbleType>{EBubbleType::Golden, EBubbleType::Regular, EBubbleType::Regular,
                                                        EBubbleType::Golden, EBubbleType::Regular}));
    // The timer is still running after the second golden bubble, so that one was forced and did
    // not come by chance.
    EXPECT_GT(System().GoldenBubbleIntervalTimer(), 0);
}

TEST_F(MoneyBubbleCycleTest, AGoldenBubbleByChanceComesOnlyOnceTheIntervalTimerIsBackAtZero) {
    auto config = CycleConfig();
    config->IsGoldenBubbleEnabled = true;
    // The forced interval keeps its unreachable default here, which leaves chance and the interval
    // timer as the only way to a golden bubble.
    config->GoldenBubbleSpawnProbability = 1;
    config->GoldenBubbleSpawnInterval = 25;  // held 29 s after a golden spawn
    MakeAndEndSwitch(config);
    // Spawns 14 s apart: golden, then 14 and 28 s on regular (1 s left), at 42 golden again.
    EXPECT_EQ(SpawnTypes(5), (std::vector<EBubbleType>{EBubbleType::Golden, EBubbleType::Regular, EBubbleType::Regular,
                                                        EBubbleType::Golden, EBubbleType::Regular}));
}

TEST_F(MoneyBubbleCycleTest, SwitchedOffNoBubbleIsGoldenWhileTheStopwatchGrows) {
    auto config = CycleConfig();
    config->IsGoldenBubbleEnabled = false;
    // With the feature on, this chance and the forced interval of 0 below would each call for
    // golden bubbles, so the switch alone keeps them regular.
    config->GoldenBubbleSpawnProbability = 1;
    config->GoldenBubbleSpawnForcedViewInterval = 0;
    MakeAndEndSwitch(config);
    EXPECT_EQ(SpawnTypes(6), std::vector<EBubbleType>(6, EBubbleType::Regular));
    // The sixth spawn comes about 10 + 5 * 14 = 80 s after the switch. More than 70 on the
    // stopwatch shows that regular spawns do not reset it.
    EXPECT_GT(System().GoldenBubbleForceDisplayStopwatch(), 6 * 14 - 14);
}

TEST_F(MoneyBubbleCycleTest, ARegularCatchPaysTheMoneyFormulaOrByChanceTheAreasGold) {
    struct Case {
        const char* name;
        float goldChance;
        int area;
        bool gold;
        int goldAmount;
    };
    // Area 5 with three gold entries pays the third; a chance of 1 always pays gold (the
    // draw may be 1), one of 0 (practically) never.
    for (const Case& c : {Case{"money", 0, 0, false, 0}, Case{"money area 2", 0, 2, false, 0},
                          Case{"gold", 1, 0, true, 3}, Case{"gold area 5", 1, 5, true, 9}}) {
        SCOPED_TRACE(c.name);
        auto config = CycleConfig();
        config->GoldChance = c.goldChance;
        // Each case gets a new harness and a reseeded stream, so no case depends on the one before
        // it.
        MakeAndEndSwitch(config);
        harness->Game().Area = c.area;
        // Three catches in a row show that the result holds over several draws and cooldowns.
        for (int catchIndex = 0; catchIndex < 3; ++catchIndex) {
            ASSERT_TRUE(UntilSpawn());
            Tap();
            const IdleLoopFrame& caught = harness->Step();
            ASSERT_EQ(caught.bubbleInteracts.size(), 1u);
            const shell::RewardBase* reward = caught.bubbleInteracts.front().Reward.get();
            // The base and the upgrade are read between the catch and the payout, so the expected
            // sum uses the values in force at the catch.
            const float base = harness->Service<features::RewardsService>().GetMoneyRewardBase();
            const float upgrade = harness->Service<features::UpgradesService>().GetValue(shell::EUpgradeId::MoneyBubble);
            // The money arrives one frame after the catch, so it is looked for in this frame.
            const IdleLoopFrame& paid = harness->Step();
            if (c.gold) {
                const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(reward);
                ASSERT_NE(gold, nullptr);
                EXPECT_EQ(gold->Amount, c.goldAmount);
            } else {
                const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(reward);
                ASSERT_NE(money, nullptr);
                // The 2 and 0.5 repeat RewardKPerArea and MoneyRewardK from CycleConfig and must
                // change with them. In area 2 the factor is 4 * 0.5, so the catch pays twice the
                // upgrade times the base; in area 0 it pays half.
                const float expected = std::pow(2.0f, static_cast<float>(c.area)) * (upgrade * (base * 0.5f));
                EXPECT_FLOAT_EQ(money->Amount, expected);
                EXPECT_GT(money->Amount, 0);
                EXPECT_FLOAT_EQ(paid.MoneyFrom(shell::ESource::MoneyBubble), expected);
            }
        }
    }
}

TEST_F(MoneyBubbleCycleTest, AGoldenCatchLeavesTheChosenRewardPendingAndItsPayoutPaysItOnce) {
    auto config = CycleConfig();
    config->IsGoldenBubbleEnabled = true;
    // The interval timer starts at 0, so with this chance the very first spawn is golden.
    config->GoldenBubbleSpawnProbability = 1;
    MakeAndEndSwitch(config);
    ASSERT_EQ(UntilSpawn(), EBubbleType::Golden);
    Tap(EBubbleType::Golden);
    const IdleLoopFrame& caught = harness->Step();
    ASSERT_EQ(caught.bubbleInteracts.size(), 1u);
    // Kept in a local so that the reward can still be compared after the payout has cleared it
    // from the service.
    const auto pending = Service().CurrentGoldenBubbleReward();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending, caught.bubbleInteracts.front().Reward);
    // Nothing is paid at the catch itself.
    for (const features::RewardApplyCmd& cmd : harness->Signals().Get<features::RewardApplyCmd>())
        EXPECT_NE(cmd.Source, shell::ESource::MoneyBubble);

    // Two takes in one frame: the second finds nothing pending.
    harness->Add([](plix::PlixSignalsContext& s) {
        s.Get<features::AdOfferAcceptWithoutAdCmd>().Add().Id = shell::EAdId::AdGoldenBubble;
        s.Get<features::AdOfferAcceptWithoutAdCmd>().Add().Id = shell::EAdId::AdGoldenBubble;
    });
    harness->Step();
    int golden = 0;
    for (const features::RewardApplyCmd& cmd : harness->Signals().Get<features::RewardApplyCmd>())
        if (cmd.Source == shell::ESource::MoneyBubbleGold) {
            ++golden;
            EXPECT_EQ(cmd.SourceOfferId, shell::EOfferId::AdMoneyBubbleGold);
            // Compares addresses, so the payout must carry the very object that was pending. The
            // cast brings the pointer to the interface type the command holds, as the address may
            // differ between bases.
            EXPECT_EQ(cmd.Reward.get(), dynamic_cast<const shell::IRewardFixed*>(pending.get()));
        }
    EXPECT_EQ(golden, 1);
    EXPECT_EQ(Service().CurrentGoldenBubbleReward(), nullptr);
}

TEST_F(MoneyBubbleCycleTest, AMemoryOfOneAlternatesTwoTypes) {
    auto config = CycleConfig();
    // Remembering one choice excludes the latest type from the next, and with two groups only the
    // other is left.
    config->GoldenBubbleRewardsMemorySize = 1;
    MakeAndEndSwitch(config);
    std::vector<int> chosen;
    for (int i = 0; i < 6; ++i) {
        // Asks the system directly, without a spawn or a catch, so it works although CycleConfig
        // has golden bubbles switched off.
        const auto reward = System().SelectGoldenBubbleReward();
        const auto* gold = dynamic_cast<const shell::RewardGoldFixed*>(reward.get());
        ASSERT_NE(gold, nullptr);
        chosen.push_back(gold->Amount);
    }
    // Compares neighbours only, because the draw decides whether 7 or 11 comes first.
    for (std::size_t i = 1; i < chosen.size(); ++i) EXPECT_NE(chosen[i], chosen[i - 1]) << i;
}

// The description texts take their numbers from the shipped supplies, as the supplies tab
// fills the same texts: the screen promises what the supply gives.
TEST_F(MoneyBubbleCycleTest, DescriptionTextsOfTheDisplaysCarryTheShippedSuppliesNumbers) {
    // The opening switch need not end here, since no bubble is involved.
    Make();
    platform::Localization tables;
    tables.MakeCurrent();
    // Each key gets the same template with all four placeholders, so one string shows every number
    // that the helper passes.
    for (const char* key : {"supply_unlimitedhold_info", "supply_tapincomeboost_info", "supply_passiveincomeboost_info",
                            "supply_fireboost_info", "supply_rewind0_info", "supply_rewind1_info", "supply_rewind2_info"})
        tables.SetEntry("en", "TextTable", key, "{VAL}|{MINS}|{SECS}|{HOURS}");
    const auto& config = *harness->Configs().Supplies;
    const auto& supplies = harness->Service<features::SuppliesService>();
    using shell::ERewardDisplayId;
    struct Case {
        ERewardDisplayId id;
        // Reads as value, minutes, seconds and hours. Each unit expresses the whole duration, not
        // a remainder: 300 s give 5 minutes, 300 seconds and 0 hours. Displays without a supply
        // text expect an empty string.
        const char* text;
    };
    // ConfigSupplies.json: 300 s of x1, x3 and x3; the fireboost x5 for 120 s; the rewinds'
    // shares of the price 0.05, 0.15 and 0.4 with no duration.
    const Case cases[] = {
        {ERewardDisplayId::UnlimitedHold, "1|5|300|0"},  {ERewardDisplayId::IncomeTapMult, "3|5|300|0"},
        {ERewardDisplayId::IncomePassiveMult, "3|5|300|0"}, {ERewardDisplayId::Fireboost, "5|2|120|0"},
        {ERewardDisplayId::Rewind0, "0.05|0|0|0"},       {ERewardDisplayId::Rewind1, "0.15|0|0|0"},
        {ERewardDisplayId::Rewind2, "0.4|0|0|0"},        {ERewardDisplayId::Money, ""},
        {ERewardDisplayId::Gold, ""},                    {ERewardDisplayId::Subs, ""},
        {ERewardDisplayId::RandomSupply, ""},
    };
    // The trace prints the display's name, so a mismatch shows which entry failed.
    for (const Case& c : cases)
        EXPECT_EQ(features::RewardLocalizationHelper::GetDisplayText(c.id, config, supplies), c.text)
            << plix::EnumToString(c.id);
    EXPECT_EQ(features::RewardLocalizationHelper::GetLocalizationKey(ERewardDisplayId::IncomePassiveMult),
              "supply_passiveincomeboost_info");
    // Gold has no supply text, so there is no key at all, which is told apart from a key whose
    // text is missing.
    EXPECT_FALSE(features::RewardLocalizationHelper::GetLocalizationKey(ERewardDisplayId::Gold).has_value());
    // A key without a text gives the empty text.
    platform::Localization empty;
    // Takes the place of the filled tables as the current localization, so the fireboost key that
    // resolved above now finds nothing.
    empty.MakeCurrent();
    EXPECT_EQ(features::RewardLocalizationHelper::GetDisplayText(ERewardDisplayId::Fireboost, config, supplies), "");
}

}  // namespace
}  // namespace tapcast::root::test
