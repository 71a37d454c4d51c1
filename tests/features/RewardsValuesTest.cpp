/*
 * Runs rewards through RewardsService and compares their worth, display, fixed form and effect on
 * a frame with values worked out here. A configured reward goes through MakeFixed, its fixed form
 * is put into a RewardApplyCmd, and the next frame applies it. Many expected amounts are derived
 * from the income and area progress of the started world, so the fixture computes them after Start
 * and the tests bring the state back to them. Later tests take one rule at a time: the multiplier,
 * upgrades, denials, the price floor, the ad supply pool and the display of combined rewards.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardJson.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/features/RewardsEconomyWorld.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features::test {
namespace {

using shell::ERewardDisplayId;
using shell::ERewardType;
using shell::ESource;
using shell::ESupplyId;
using shell::EUpgradeId;
using shell::RewardBase;
using Lines = std::vector<std::string>;
using Display = RewardsService::DisplayData;

// T has to be named by the caller: the generic lambdas passed as `set` convert to the
// std::function only once T is known. Without a setter the reward keeps its default fields.
template <class T>
std::shared_ptr<T> Make(std::function<void(T&)> set = {}) {
    auto r = std::make_shared<T>();
    if (set) set(*r);
    return r;
}

// Everything a reward stands for, by the extract operations, as one line.
std::string Valued(RewardsService& rewards, const RewardBase& reward) {
    // Parts are listed by kind in the order of these calls, so a combined reward of gold and then
    // money still reads "money 25, gold 4". Zero amounts are left out, and a reward that none of
    // the operations covers, such as an ad boost, gives an empty string.
    std::vector<std::string> parts;
    if (const float money = rewards.ExtractMoney(&reward); money != 0) parts.push_back(fmt::format("money {}", money));
    if (const int gold = rewards.ExtractGold(&reward); gold != 0) parts.push_back(fmt::format("gold {}", gold));
    if (const float subs = rewards.ExtractSubs(&reward); subs != 0) parts.push_back(fmt::format("subs {}", subs));
    if (const auto [mult, secs] = rewards.ExtractFireboost(&reward); mult != 0 || secs != 0)
        parts.push_back(fmt::format("fireboost {} {}", mult, secs));
    if (const int tickets = rewards.ExtractAdSkipTicket(&reward); tickets != 0)
        parts.push_back(fmt::format("tickets {}", tickets));
    // An ad supply has no id until MakeFixed draws one, and asking for it throws. The throw
    // becomes text so that a table row can expect it. std::logic_error is also the base of
    // std::out_of_range and std::invalid_argument, so those would end up as the same text.
    try {
        for (const auto& s : rewards.ExtractSupplies(&reward))
            parts.push_back(fmt::format("supply {} {}{}{}{} {} {}", plix::EnumToString(s.Id), s.Count, s.IsGain ? " gain" : "",
                                        s.IsBoosterReward ? " inventory" : "", s.IsUse ? " use" : "", s.Value, s.Duration));
    } catch (const std::logic_error&) {
        parts.push_back("supply drawn when fixed");
    }
    if (RewardsService::ExtractedStuffData stuff; rewards.TryExtractStuff(&reward, stuff))
        parts.push_back(fmt::format("stuff {} {}", plix::EnumToString(stuff.Id), stuff.Count));
    return fmt::format("{}", fmt::join(parts, ", "));
}

// The display pairs, or nothing when the reward cannot be shown before it is fixed.
std::optional<std::vector<Display>> Displays(RewardsService& rewards, const RewardBase& reward) {
    // The pairs gathered before a throw are dropped with the list. That keeps two results apart:
    // std::nullopt for a reward that cannot be shown yet, and a present but empty list for one
    // that has nothing to show.
    std::vector<Display> list;
    try {
        rewards.ExtractDisplays(&reward, list);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    return list;
}

// One row for each reward kind, with all that is expected of it along its way from configured to
// applied. In `shown`, the braces {{}} stand for a present, empty list and not for std::nullopt.
struct KindRow {
    const char* name;
    std::shared_ptr<RewardBase> reward;
    ERewardType fixedKind;
    std::string value;                         // what the reward stands for before it is fixed
    Lines applied;                             // the frame that applies its fixed form
    std::optional<std::vector<Display>> shown;  // nothing: it throws, its supply not drawn yet
};

// Holds a started world together with the figures its rows are computed from. A test that changes
// levels, denials or upgrades does so after SetUp, when base, progress and goldBase are already
// fixed.
class RewardKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Levels bought in every item give income and a share of the area's progress.
        for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 2;
        // With these settings piggy 1 adds a quarter to the gold of a shop pack or a piggy. Both
        // rows of Rows() depend on them, so a change here changes their expected 25 and 12.
        world.Game().PiggyNumber = 1;
        world.Configs().Donates->GoldKPerArea = 0.5f;
        world.Configs().Donates->GoldKPerPiggyNumber = 0.25f;
        world.Configs().Donates->GoldKPiggyCountMax = 2;
        world.Start();
        // The worth of a money gift with K 1 and no upgrades; the other income-based rows are
        // multiples of it.
        base = world.Income().PassiveStable() * 10;
        progress = world.Area().CachedProgress();
        // Base gold runs from 10 at no progress to 20 at full progress. std::nearbyint sends
        // halves to the even number in the default rounding mode: a progress of 0.25 gives 12.5
        // and so 12.
        goldBase = static_cast<int>(std::nearbyint(10 + 10 * progress));
        // At zero income every income-based amount would be 0 and the multiples could not be told
        // apart. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_GT(base, 0);
        ASSERT_LT(progress, 0.5f);  // the ad supply pool holds Rewind0 back
    }

    std::vector<KindRow> Rows() {
        // Read from the running world, so Rows() may be called only after Start.
        const float areaMoney = world.Area().TotalMoneyInArea();
        const float offlineSubs = 2 * 40 * 0.5f;  // stage 0 gains 2 a tick; 40 s at K 0.5
        auto moneyFixed = Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 25; });
        auto goldFixed = Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 4; });
        // Text expectations use the same float expression as the service should reach, since they
        // are compared as strings and not within a tolerance. Gold gifts are cut off and not
        // rounded: with a base of 13, 0.75 x 13 = 9.75 gives 9.
        return {
            {"money fixed", moneyFixed, ERewardType::MoneyFixed, "money 25", {"applied Gift", "money 25 Gift"},
             {{{ERewardDisplayId::Money, 25}}}},
            {"money gift", Make<shell::RewardMoneyGift>([](auto& r) { r.K = 2; }), ERewardType::MoneyFixed,
             fmt::format("money {}", base * 2), {"applied Gift", fmt::format("money {} Gift", base * 2)},
             {{{ERewardDisplayId::Money, base * 2}}}},
            {"money ad, no denials", Make<shell::RewardMoneyAd>([](auto& r) {
                 // The denial count is 0 here, under the threshold of 2, so the factor is K0 = 1.5
                 // and K1 = 3 plays no part.
                 r.OfferDeniesRewardK0 = 1.5f;
                 r.OfferDeniesRewardK1 = 3;
                 r.OfferDeniesThreshold = 2;
             }),
             ERewardType::MoneyFixed, fmt::format("money {}", base * 1.5f),
             {"applied Gift", fmt::format("money {} Gift", base * 1.5f)}, {{{ERewardDisplayId::Money, base * 1.5f}}}},
            {"money area progress", Make<shell::RewardMoneyAreaProgress>([](auto& r) { r.Progress = 0.25f; }),
             ERewardType::MoneyFixed, fmt::format("money {}", areaMoney * 0.25f),
             {"applied Gift", fmt::format("money {} Gift", areaMoney * 0.25f)},
             {{{ERewardDisplayId::Money, areaMoney * 0.25f}}}},
            {"gold fixed", goldFixed, ERewardType::GoldFixed, "gold 4", {"applied Gift", "gold 4 Gift"},
             {{{ERewardDisplayId::Gold, 4}}}},
            {"gold ad", Make<shell::RewardGoldAd>([](auto& r) { r.K = 2; }), ERewardType::GoldFixed,
             fmt::format("gold {}", goldBase * 2), {"applied Gift", fmt::format("gold {} Gift", goldBase * 2)},
             {{{ERewardDisplayId::Gold, static_cast<float>(goldBase * 2)}}}},
            // (0.5 x area 0 + 1 piggy x 0.25 + 1) x 20
            {"gold shop pack", Make<shell::RewardGoldDonateShop>([](auto& r) { r.Amount = 20; }), ERewardType::GoldFixed,
             "gold 25", {"applied Gift", "gold 25 Gift"}, {{{ERewardDisplayId::Gold, 25}}}},
            // Base 10 and the bonus of piggy 1: 0.25 x 10 = 2.5, to the even 2.
            {"gold piggy", Make<shell::RewardGoldPiggy>(), ERewardType::GoldFixed, "gold 12", {"applied Gift", "gold 12 Gift"},
             {{{ERewardDisplayId::Gold, 12}}}},
            {"gold gift", Make<shell::RewardGoldGift>([](auto& r) { r.K = 0.75f; }), ERewardType::GoldFixed,
             fmt::format("gold {}", static_cast<int>(0.75f * static_cast<float>(goldBase))),
             {"applied Gift", fmt::format("gold {} Gift", static_cast<int>(0.75f * static_cast<float>(goldBase)))},
             {{{ERewardDisplayId::Gold, std::trunc(0.75f * static_cast<float>(goldBase))}}}},
            {"supply fixed", Make<shell::RewardSupplyFixed>([](auto& r) {
                 // A supply bound for the inventory raises neither a use nor an apply command, so
                 // the frame reports just the applied reward. What is shown is the count, 2.
                 r.Id = ESupplyId::TapIncomeBoost;
                 r.Count = 2;
                 r.AddToInventory = true;
             }),
             ERewardType::SupplyFixed, "supply TapIncomeBoost 2 inventory 0 0", {"applied Gift"},
             {{{ERewardDisplayId::IncomeTapMult, 2}}}},
            {"supply ad", Make<shell::RewardSupplyAd>([](auto& r) { r.Duration = 45; }), ERewardType::SupplyFixed,
             "supply drawn when fixed", {}, std::nullopt},
            {"ad boost", Make<shell::RewardAdBoostFixed>([](auto& r) {
                 // No extract operation covers an ad boost: its value is empty and its list of
                 // pairs too. The frame is the one place where this row sees the 60 seconds
                 // arrive.
                 r.IsTapIncomeBoost = true;
                 r.Duration = 60;
             }),
             ERewardType::AdBoostFixed, "", {"applied Gift", "adboost tap 60"}, {{}}},
            {"fireboost fixed", Make<shell::RewardFireboostFixed>([](auto& r) {
                 // The pair shown for a fireboost carries its duration, 45, and not its
                 // multiplier.
                 r.Mult = 3;
                 r.Duration = 45;
             }),
             ERewardType::FireboostFixed, "fireboost 3 45", {"applied Gift", "fireboost 3 45"},
             {{{ERewardDisplayId::Fireboost, 45}}}},
            {"fireboost ad", Make<shell::RewardFireboostAd>([](auto& r) {
                 // No upgrade levels are set in this row, so the base values come through
                 // unchanged: multiplier 2, and 30 seconds, below the cap of 40.
                 r.DurationBase = 30;
                 r.MultBase = 2;
                 r.MaxDuration = 40;
             }),
             ERewardType::FireboostFixed, "fireboost 2 30", {"applied Gift", "fireboost 2 30"},
             {{{ERewardDisplayId::Fireboost, 30}}}},
            {"subs fixed", Make<shell::RewardSubsFixed>([](auto& r) { r.Amount = 5; }), ERewardType::SubsFixed, "subs 5",
             {"applied Gift", "subs 5"}, {{{ERewardDisplayId::Subs, 5}}}},
            {"subs offline", Make<shell::RewardSubsOffline>([](auto& r) { r.Secs = 40; }), ERewardType::SubsFixed,
             fmt::format("subs {}", offlineSubs), {"applied Gift", fmt::format("subs {}", offlineSubs)},
             {{{ERewardDisplayId::Subs, offlineSubs}}}},
            {"combined fixed",
             std::make_shared<shell::RewardCombinedFixed>(std::vector<std::shared_ptr<shell::IRewardFixed>>{goldFixed, moneyFixed}),
             ERewardType::CombinedFixed, "money 25, gold 4", {"applied Gift", "money 25 Gift", "gold 4 Gift"},
             {{{ERewardDisplayId::Gold, 4}, {ERewardDisplayId::Money, 25}}}},
            {"supply shop", Make<shell::RewardSupplyShop>([](auto& r) {
                 // The value 2 and duration 30 in the expected text are not set on the reward. A
                 // shop supply is also carried out by a use command, while a drawn ad supply is
                 // sent as an apply command with its value and duration.
                 r.Id = ESupplyId::PassiveIncomeBoost;
                 r.Count = 1;
             }),
             ERewardType::SupplyFixed, "supply PassiveIncomeBoost 1 gain 2 30", {"applied Gift", "use PassiveIncomeBoost"},
             {{{ERewardDisplayId::IncomePassiveMult, 1}}}},
            {"stuff", Make<shell::RewardStuff>([](auto& r) {
                 // The item is named Camera among the special offers and Cam in the line of the
                 // frame. It has no display pair, so its list is present but empty.
                 r.Id = shell::EStuffSpecialOfferId::Camera;
                 r.Count = 3;
             }),
             ERewardType::Stuff, "stuff Camera 3", {"applied Gift", "stuff Cam 2 5", "piggy 15"}, {{}}},
            {"ad skip tickets", Make<shell::RewardAdSkipTicketFixed>([](auto& r) { r.TicketCount = 2; }),
             ERewardType::AdSkipTicket, "tickets 2", {"applied Gift", "tickets 2 Gift"}, {{}}},
            {"no ads", Make<shell::RewardNoAds>(), ERewardType::NoAds, "", {"applied Gift"}, {{}}},
            {"no ads full", Make<shell::RewardNoAdsFull>(), ERewardType::NoAdsFull, "", {"applied Gift"}, {{}}},
            // A nested combined reward is fixed and shown where it stands; the empty slot gives nothing.
            {"combined",
             std::make_shared<shell::RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{
                 Make<shell::RewardGoldGift>([](auto& r) { r.K = 1; }), nullptr, moneyFixed,
                 std::make_shared<shell::RewardCombined>(
                     std::vector<std::shared_ptr<RewardBase>>{Make<shell::RewardSubsFixed>([](auto& r) { r.Amount = 2; })})}),
             ERewardType::CombinedFixed, fmt::format("money 25, gold {}, subs 2", goldBase),
             {"applied Gift", "money 25 Gift", fmt::format("gold {} Gift", goldBase), "subs 2"},
             {{{ERewardDisplayId::Gold, static_cast<float>(goldBase)}, {ERewardDisplayId::Money, 25}, {ERewardDisplayId::Subs, 2}}}},
        };
    }

    EconomyWorld world;
    float base = 0;
    float progress = 0;
    int goldBase = 0;
};

// Takes each row through the whole chain on one shared world, so the effects of a row, such as
// money and bought levels, are still there when the next begins and have to be undone first.
TEST_F(RewardKindsTest, EveryKindIsFixedValuedShownAppliedAndSaved) {
    std::vector<KindRow> rows = Rows();
    // A kind added to ERewardType fails here until it gets a row of its own.
    ASSERT_EQ(rows.size(), plix::EnumEntries<ERewardType>().size());
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the state the values were worked out for: money and levels
        // move the area progress, and the base gold with it.
        world.Game().Money = 0;
        for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 2;
        // The levels were written straight into the model, so the cached progress has to be
        // recomputed. The exact comparison below then proves that base and goldBase still hold for
        // this row.
        world.Area().ForceUpdateAll();
        ASSERT_EQ(world.Area().CachedProgress(), progress);
        RewardsService& rewards = world.Rewards();
        EXPECT_EQ(Valued(rewards, *row.reward), row.value);
        EXPECT_EQ(Displays(rewards, *row.reward), row.shown);

        // A multiplier of 1 keeps the fixed amounts equal to the extracted ones; other multipliers
        // have their own test.
        std::shared_ptr<shell::IRewardFixed> fixed = rewards.MakeFixed(row.reward, 1);
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->Type(), row.fixedKind);
        // Null for a kind that still has to be computed. The cast looks at the object itself, so
        // the row needs no flag for it.
        const bool isFixedKind = dynamic_cast<shell::IRewardFixed*>(row.reward.get()) != nullptr;
        // A fixed reward is handed back itself; a computed one becomes a new object.
        EXPECT_EQ(&shell::AsReward(*fixed) == row.reward.get(), isFixedKind);

        // Granted between two runs, applied at the start of the next one.
        RewardApplyCmd& cmd = world.Signals().Get<RewardApplyCmd>().Add();
        cmd.Reward = fixed;
        cmd.Source = ESource::Gift;
        Lines applied = world.Frame();
        // The draw is random, so this row cannot name its lines in advance; they are built from
        // the supply that came out. The 45 is the duration set on the configured reward.
        if (row.reward->Type() == ERewardType::SupplyAd) {
            // The drawn supply is used at once, never Rewind0 below the pool's threshold.
            const auto& drawn = dynamic_cast<const shell::RewardSupplyFixed&>(shell::AsReward(*fixed));
            EXPECT_NE(drawn.Id, ESupplyId::Rewind0);
            EXPECT_TRUE(drawn.IsUse);
            EXPECT_EQ(drawn.Value, world.Services().Get<SuppliesService>().GetValueForShop(drawn.Id));
            EXPECT_EQ(applied, (Lines{"applied Gift", fmt::format("apply {} {} 45", plix::EnumToString(drawn.Id), drawn.Value)}));
        } else {
            EXPECT_EQ(applied, row.applied);
        }

        // Both forms come back from a save as they were.
        for (const RewardBase* kept : std::initializer_list<const RewardBase*>{row.reward.get(), &shell::AsReward(*fixed)}) {
            // The reward is put into a field of the game model so that it passes through the save
            // of the whole ModelsContext. emplace starts a new offer each time, which leaves
            // exactly one reward in the list.
            world.Game().AdMultiRv.emplace().Rewards = {shell::RewardHolder::CopyOf(*kept)};
            std::string error;
            auto restored = platform::Deserialize<shell::ModelsContext>(platform::Serialize(world.Models()), &error);
            ASSERT_NE(restored, nullptr) << error;
            ASSERT_TRUE(restored->Game->AdMultiRv);
            ASSERT_EQ(restored->Game->AdMultiRv->Rewards.size(), 1u);
            ASSERT_TRUE(restored->Game->AdMultiRv->Rewards[0]);
            // The restored reward is a new object, so it is compared by SameAs and not by address.
            EXPECT_TRUE(restored->Game->AdMultiRv->Rewards[0]->SameAs(*kept));
        }
    }
}

// The same gift is fixed alone and then inside a combined reward, both times with multiplier 3. It
// gives base x 3 alone and plain base when nested, so the difference can only come from the
// nesting.
TEST_F(RewardKindsTest, TheMultiplierReachesMoneyOnlyAndNeverThePartsOfACombinedReward) {
    auto gift = Make<shell::RewardMoneyGift>([](auto& r) { r.K = 1; });
    auto goldGift = Make<shell::RewardGoldGift>([](auto& r) { r.K = 1; });
    RewardsService& rewards = world.Rewards();
    auto money = rewards.MakeFixed(gift, 3);
    EXPECT_FLOAT_EQ(dynamic_cast<const shell::RewardMoneyFixed&>(shell::AsReward(*money)).Amount, base * 3);
    auto gold = rewards.MakeFixed(goldGift, 3);
    EXPECT_EQ(dynamic_cast<const shell::RewardGoldFixed&>(shell::AsReward(*gold)).Amount, goldBase);
    auto combined = rewards.MakeFixed(std::make_shared<shell::RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{gift}), 3);
    // Casting to a reference throws std::bad_cast if the fixed form is of another kind, so a wrong
    // type fails the test instead of being read as an amount.
    const auto& parts = dynamic_cast<const shell::RewardCombinedFixed&>(shell::AsReward(*combined)).Nesteds();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(dynamic_cast<const shell::RewardMoneyFixed&>(shell::AsReward(*parts[0])).Amount, base);
}

// Each reward here has a factor of 1, so whatever exceeds base comes from the upgrade: level 2 of
// MoneyGift doubles it, and level 1 of AdMoneyReward makes it 1.5 times as much.
TEST_F(RewardKindsTest, UpgradesScaleTheRewardsThatReadThem) {
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::MoneyGift)].Lvl = 2;
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::AdMoneyReward)].Lvl = 1;
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::FireboostMult)].Lvl = 1;
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::FireboostDuration)].Lvl = 3;
    // The levels above were written directly into the model. UpdateValue brings the value of each
    // upgrade up to its level before any reward is extracted, so a newly tested upgrade belongs in
    // this list too.
    for (EUpgradeId id : {EUpgradeId::MoneyGift, EUpgradeId::AdMoneyReward, EUpgradeId::FireboostMult, EUpgradeId::FireboostDuration})
        world.Upgrades().UpdateValue(id);
    RewardsService& rewards = world.Rewards();
    // The temporary reward lives until the end of the full expression, so the raw pointer stays
    // valid during the call but must not be kept after it.
    EXPECT_FLOAT_EQ(rewards.ExtractMoney(Make<shell::RewardMoneyGift>([](auto& r) { r.K = 1; }).get()), base * 2);
    EXPECT_FLOAT_EQ(rewards.ExtractMoney(Make<shell::RewardMoneyAd>([](auto& r) { r.OfferDeniesRewardK0 = 1; }).get()),
                    base * 1.5f);
    // Multiplier 2 + 2; duration 30 + 6, under its cap of 40.
    const auto [mult, secs] = rewards.ExtractFireboost(Make<shell::RewardFireboostAd>([](auto& r) {
                                                           r.DurationBase = 30;
                                                           r.MultBase = 2;
                                                           r.MaxDuration = 40;
                                                       }).get());
    EXPECT_FLOAT_EQ(mult, 4);
    EXPECT_FLOAT_EQ(secs, 36);
}

// The automatic duration is the larger of the upgraded base duration and an income-based time, and
// the cap is applied last. If base were 10 times tap, K 1 would give 10 and so the minimum of 12,
// while K 5 would give 30.
TEST_F(RewardKindsTest, TheAutomaticFireboostDurationFollowsIncomeWithinItsBounds) {
    world.Game().Upgrades[static_cast<std::size_t>(EUpgradeId::FireboostDuration)].Lvl = 1;
    world.Upgrades().UpdateValue(EUpgradeId::FireboostDuration);
    const float tap = world.Income().TapFull();
    // tap is a divisor in the expected durations, so zero has to stop the test here.
    ASSERT_GT(tap, 0);
    struct Case {
        float upgradeDurationK, maxDuration;
        float expected;
    };
    // a = base x (K x 1 + 1 + 0) / (tap x 2); the base duration is 10 + 2.
    const float a1 = base * (1 * 1 + 1) / (tap * 2);
    const float a5 = base * (5 * 1 + 1) / (tap * 2);
    // A limit of 1e9 takes the cap out of the first two cases. In the third, the cap of 3 lies
    // below the base duration of 12 and still wins.
    for (const Case c : {Case{1, 1e9f, std::max(12.f, a1)}, Case{5, 1e9f, std::max(12.f, a5)}, Case{5, 3, 3}}) {
        auto reward = Make<shell::RewardFireboostAd>([&](auto& r) {
            r.DurationBase = 10;
            r.MultBase = 2;
            r.UseAutoDuration = true;
            r.UpgradeDurationK = c.upgradeDurationK;
            r.MaxDuration = c.maxDuration;
        });
        EXPECT_FLOAT_EQ(world.Rewards().ExtractFireboost(reward.get()).second, c.expected);
    }
}

// The gold beside the fireboost must add nothing to the pair, which holds the multiplier first and
// the duration second.
TEST_F(RewardKindsTest, ACombinedFireboostRewardKeepsTheFireboostsOwnDuration) {
    auto combined = std::make_shared<shell::RewardCombined>(std::vector<std::shared_ptr<RewardBase>>{
        Make<shell::RewardFireboostFixed>([](auto& r) {
            r.Mult = 3;
            r.Duration = 45;
        }),
        Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 5; })});
    EXPECT_EQ(world.Rewards().ExtractFireboost(combined.get()), (std::pair<float, float>{3, 45}));
}

// In step mode K1 applies only once the denials exceed the threshold: 2 against 2 keeps factor 1,
// while 3 against 2 gives 3. With interpolation the share is denials / threshold, held at 1 at
// most: 1 of 4 gives 1 + 2 x 0.25 = 1.5, and 9 of 4 gives 3. A threshold of 0 would make that 0 /
// 0, so there no denials mean K0 and a single one means K1.
TEST_F(RewardKindsTest, DenialsRaiseTheAdRewardsAndAThresholdOfZeroNeverDividesByIt) {
    struct Case {
        const char* name;
        bool interpolate;
        int threshold;
        int denies;
        float k;  // the factor of the base reward
    };
    const Case cases[] = {
        {"step, at the threshold", false, 2, 2, 1},
        {"step, past it", false, 2, 3, 3},
        {"interpolated, a quarter", true, 4, 1, 1.5f},
        {"interpolated, beyond", true, 4, 9, 3},
        {"threshold 0, no denials", true, 0, 0, 1},
        {"threshold 0, one denial", true, 0, 1, 3},
        {"negative threshold, step", false, -1, 1, 3},
    };
    RewardsService& rewards = world.Rewards();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Money and gold count their denials separately, so both counters are set for the two
        // rewards below.
        world.Game().AdMoneyDeniesCount = c.denies;
        world.Game().AdGoldDeniesCount = c.denies;
        auto money = Make<shell::RewardMoneyAd>([&](auto& r) {
            r.UseOfferDeniesInterpolation = c.interpolate;
            r.OfferDeniesRewardK0 = 1;
            r.OfferDeniesRewardK1 = 3;
            r.OfferDeniesThreshold = c.threshold;
        });
        const float value = rewards.ExtractMoney(money.get());
        // Checked on its own so that a division of zero by zero is reported as such and not just
        // as a wrong amount.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, base * c.k);
        if (!c.interpolate) continue;  // gold has no step mode
        // Gold uses the denial factors only with this flag set. Its result is rounded, halves to
        // even: a base of 13 at factor 1.5 is 19.5 and gives 20.
        auto gold = Make<shell::RewardGoldAd>([&](auto& r) {
            r.UseOfferDeniesRewardK = true;
            r.OfferDeniesRewardK0 = 1;
            r.OfferDeniesRewardK1 = 3;
            r.OfferDeniesThreshold = c.threshold;
        });
        EXPECT_EQ(rewards.ExtractGold(gold.get()), static_cast<int>(std::nearbyint(static_cast<float>(goldBase) * c.k)));
    }
    // Both counters still hold the 1 of the last case. Accepting the money offer clears its
    // counter, while a gold offer denied or timed out raises the other from 1 to 2; neither report
    // touches the counter of the other kind.
    rewards.ReportAdMoneyAccepted();
    rewards.ReportAdGoldDeniedOrTimeout();
    EXPECT_EQ(world.Game().AdMoneyDeniesCount, 0);
    EXPECT_EQ(world.Game().AdGoldDeniesCount, 2);
}

TEST_F(RewardKindsTest, AdMoneyNeverFallsBelowTheNextLevelsOfTheWeakestItem) {
    // The remaining items are at level 2, so this one at level 1 sets the floor. Its next three
    // levels are 2, 3 and 4, whose costs are added up below.
    world.Game().Stuffs[3].Lvl = 1;  // the weakest item
    auto reward = Make<shell::RewardMoneyAd>([](auto& r) {
        r.OfferDeniesRewardK0 = 0;  // nothing but the floor
        r.LeastPurchasedStuffLvlsCount = 3;
    });
    StuffsCostService& cost = world.Cost();
    EXPECT_FLOAT_EQ(world.Rewards().ExtractMoney(reward.get()), cost.GetLvlCost(2) + cost.GetLvlCost(3) + cost.GetLvlCost(4));
    // Levels past the last one cost nothing: at the top the floor is 0.
    for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 29;
    EXPECT_EQ(world.Rewards().ExtractMoney(reward.get()), 0);
}

}  // namespace

// The ad supply pool and the base gold, over small configs of their own.
class RewardPoolTest : public ::testing::Test {
protected:
    // The counts are indexed by ESupplyId and say how many entries of each supply the pool gets:
    // {1, 0, 0, 0, 3, 1, 0} means one UnlimitedHold, three Rewind0 and one Rewind1. They are set
    // before the world starts, so the services begin with them.
    void Start(std::vector<int> counts, float progressThreshold) {
        world.Configs().AdOffers->SuppliesCounts = std::move(counts);
        world.Configs().AdOffers->SuppliesRewindAreaProgressThreshold = progressThreshold;
        world.Start();
    }
    // The draw happens inside MakeFixed, so every call can change the pool even though the reward
    // itself is thrown away.
    ESupplyId Draw() {
        auto fixed = world.Rewards().MakeFixed(std::make_shared<shell::RewardSupplyAd>(), 1);
        return dynamic_cast<const shell::RewardSupplyFixed&>(shell::AsReward(*fixed)).Id;
    }
    EconomyWorld world;
};

// The pool has 1 + 3 + 1 = 5 entries. Twenty draws are more than it holds, so the unchanged size
// shows that draws below the threshold take nothing out.
TEST_F(RewardPoolTest, BelowTheThresholdRewind0IsHeldBackAndThePoolKept) {
    Start({1, 0, 0, 0, 3, 1, 0}, 0.5f);
    for (int i = 0; i < 20; ++i) {
        const ESupplyId id = Draw();
        EXPECT_TRUE(id == ESupplyId::UnlimitedHold || id == ESupplyId::Rewind1) << plix::EnumToString(id);
    }
    EXPECT_EQ(world.Rewards().AdSuppliesPool().size(), 5u);
}

// A threshold of 0 is reached from the start, which lets Rewind0 out as well. Three draws use up
// all three entries, and the fourth refills the pool and takes one again, leaving 2.
TEST_F(RewardPoolTest, FromTheThresholdEachDrawTakesOneEntryAndAnEmptyPoolRefills) {
    Start({1, 1, 0, 0, 1, 0, 0}, 0);
    std::vector<ESupplyId> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(Draw());
    // The order of the draws is random, so the ids are sorted by enum value and only the set of
    // them is checked.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<ESupplyId>{ESupplyId::UnlimitedHold, ESupplyId::TapIncomeBoost, ESupplyId::Rewind0}));
    EXPECT_TRUE(world.Rewards().AdSuppliesPool().empty());
    Draw();
    EXPECT_EQ(world.Rewards().AdSuppliesPool().size(), 2u);
}

// A pool holding only Rewind0 has nothing to give below the threshold, and an empty one stays
// empty after a refill, so refilling until something fits would never end. These cases must yield
// PassiveIncomeBoost and write something to the log.
TEST_F(RewardPoolTest, APoolThatCanNeverGiveFallsBackInsteadOfStartingOverForEver) {
    struct Case {
        const char* name;
        std::vector<int> counts;
        ESupplyId expected;
    };
    const Case cases[] = {
        {"only Rewind0 below the threshold", {0, 0, 0, 0, 4, 0, 0}, ESupplyId::PassiveIncomeBoost},
        {"nothing configured", {}, ESupplyId::PassiveIncomeBoost},
        {"all zero", {0, 0, 0, 0, 0, 0, 0}, ESupplyId::PassiveIncomeBoost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world because the counts are set before Start; the world of the
        // fixture is left unused.
        EconomyWorld fresh;
        fresh.Configs().AdOffers->SuppliesCounts = c.counts;
        fresh.Configs().AdOffers->SuppliesRewindAreaProgressThreshold = 0.5f;
        fresh.Start();
        // Set up after Start, so the output checked below comes from the draw and not from
        // starting the services.
        shell::testing::LogCapture log;
        auto fixed = fresh.Rewards().MakeFixed(std::make_shared<shell::RewardSupplyAd>(), 1);
        EXPECT_EQ(dynamic_cast<const shell::RewardSupplyFixed&>(shell::AsReward(*fixed)).Id, c.expected);
        EXPECT_FALSE(log.Take().empty());
    }
}

// Each table entry is a lower and an upper end, with the area progress choosing the point between
// them. Equal ends take the progress out of the sum, so 2.5 and 3.5 test the rounding alone. Area
// 2 lies past a table of two entries, so the last one, 6, is used.
TEST_F(RewardPoolTest, BaseGoldFollowsTheAreaAndRoundsHalvesToEven) {
    Start({1}, 0.5f);
    const float p = world.Area().CachedProgress();
    struct Case {
        const char* name;
        int area;
        std::vector<ConfigAdOffers::GoldMinMaxPair> table;
        int expected;
    };
    const Case cases[] = {
        {"2.5 to the even 2", 0, {{2.5f, 2.5f}}, 2},
        {"3.5 to the even 4", 0, {{3.5f, 3.5f}}, 4},
        {"over the progress", 0, {{0, 1000}}, static_cast<int>(std::nearbyint(1000 * p))},
        {"an area past the table uses its last entry", 2, {{1, 1}, {6, 6}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Table and area are changed on the running world: the base is worked out anew by each
        // call, so no restart is needed between cases.
        world.Configs().AdOffers->GoldRewardBasePerArea = c.table;
        world.Game().Area = c.area;
        EXPECT_EQ(world.Rewards().GetGoldRewardBase(), c.expected);
    }
    // A gift whose K x base is 7.9 gives 7.
    world.Game().Area = 0;
    world.Configs().AdOffers->GoldRewardBasePerArea = {{10, 10}};
    EXPECT_EQ(world.Rewards().ExtractGold(Make<shell::RewardGoldGift>([](auto& r) { r.K = 0.79f; }).get()), 7);
}

TEST(RewardDisplayTest, SupplyDisplaysAndWhatCannotBeShown) {
    // Ids and displays are paired by name here, so reordering either enum does not silently change
    // what is expected.
    const std::pair<ESupplyId, ERewardDisplayId> map[] = {
        {ESupplyId::UnlimitedHold, ERewardDisplayId::UnlimitedHold},
        {ESupplyId::TapIncomeBoost, ERewardDisplayId::IncomeTapMult},
        {ESupplyId::PassiveIncomeBoost, ERewardDisplayId::IncomePassiveMult},
        {ESupplyId::Fireboost, ERewardDisplayId::Fireboost},
        {ESupplyId::Rewind0, ERewardDisplayId::Rewind0},
        {ESupplyId::Rewind1, ERewardDisplayId::Rewind1},
        {ESupplyId::Rewind2, ERewardDisplayId::Rewind2},
    };
    for (const auto& [supply, display] : map) EXPECT_EQ(RewardsService::GetDisplayTypeForSupply(supply), display);
    // 7 is one past the last supply in the table above; an id outside the enum throws and does not
    // get a default display.
    EXPECT_THROW(RewardsService::GetDisplayTypeForSupply(static_cast<ESupplyId>(7)), std::out_of_range);

    EconomyWorld world;
    world.Start();
    RewardsService& rewards = world.Rewards();
    Display shown;
    // A configured combined reward is refused even when it has no parts, so the refusal goes by
    // kind and not by content.
    EXPECT_THROW(rewards.TryExtractDisplay(std::make_shared<shell::RewardCombined>().get(), shown), std::logic_error);
    // No amount is set on either reward. That is not an error: the call returns false, and the
    // output reads Money with 0.
    EXPECT_FALSE(rewards.TryExtractDisplay(Make<shell::RewardGoldFixed>().get(), shown));
    EXPECT_FALSE(rewards.TryExtractDisplay(Make<shell::RewardSubsFixed>().get(), shown));
    EXPECT_EQ(shown, (Display{ERewardDisplayId::Money, 0}));
    // The two operations treat null differently: asking for a display just answers no, while
    // fixing a missing reward throws.
    EXPECT_FALSE(rewards.TryExtractDisplay(nullptr, shown));
    EXPECT_THROW(rewards.MakeFixed(nullptr, 1), std::invalid_argument);
}

// Only the configured combined reward is refused: a fixed one (as the multi-reward offer keeps
// an unlocked prize) is shown by the same rules, its parts summed.
TEST(RewardDisplayTest, AFixedCombinedRewardIsShownByItsFirstKindOfPrize) {
    EconomyWorld world;
    world.Start();
    RewardsService& rewards = world.Rewards();
    const auto fixed = [](std::vector<std::shared_ptr<shell::IRewardFixed>> parts) {
        return std::make_shared<shell::RewardCombinedFixed>(std::move(parts));
    };
    struct Case {
        const char* name;
        std::shared_ptr<shell::RewardCombinedFixed> reward;
        bool shows;
        Display expected;
    };
    // The kind decides, not the position: gold stands first in the first case, yet money is shown,
    // as 30 + 12 = 42. Gold likewise goes before a supply, and supplies alone give nothing to
    // show.
    const Case cases[] = {
        {"money and gold: the money",
         fixed({Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 5; }), Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 30; }),
                Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 12; })}),
         true, {ERewardDisplayId::Money, 42}},
        {"gold and a supply: the gold",
         fixed({Make<shell::RewardSupplyFixed>([](auto& r) { r.Count = 2; }), Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 5; })}),
         true, {ERewardDisplayId::Gold, 5}},
        {"a fireboost: its duration",
         fixed({Make<shell::RewardFireboostFixed>([](auto& r) {
             r.Mult = 2;
             r.Duration = 90;
         })}),
         true, {ERewardDisplayId::Fireboost, 90}},
        {"supplies only: nothing to show", fixed({Make<shell::RewardSupplyFixed>([](auto& r) { r.Count = 2; })}), false,
         {ERewardDisplayId::Money, 0}},
        {"empty", fixed({}), false, {ERewardDisplayId::Money, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a value that no case expects, so the comparison proves that the output is
        // reset to Money with 0 when nothing is shown.
        Display shown{ERewardDisplayId::Rewind2, 7};
        EXPECT_EQ(rewards.TryExtractDisplay(c.reward.get(), shown), c.shows);
        EXPECT_EQ(shown, c.expected);
    }
}

}  // namespace tapcast::features::test
