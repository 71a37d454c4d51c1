/*
 * These tests grant rewards as commands in a small world, run it frame by frame and compare the
 * short text lines each frame returns, along with the applied events, the inventory and the
 * balances. A table of rewards with their expected effects drives the main test, which sends each
 * row through a grant, then a save and a second grant. The other tests cover several commands
 * waiting at once, zero amounts, commands that get refused, and the mapping from special offer
 * items to equipment. A world has to be started before anything is granted, and its `applied` list
 * describes the latest frame, so it must be read before the next one runs.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardJson.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/features/RewardsTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features::test {
namespace {

using shell::ESource;
using shell::ESupplyId;
using Lines = std::vector<std::string>;

// An empty `set` tests false and is skipped, so `Make<T>()` gives a reward with its default
// fields; the zero-amount test depends on that.
template <class T>
std::shared_ptr<T> Make(std::function<void(T&)> set = {}) {
    auto r = std::make_shared<T>();
    if (set) set(*r);
    return r;
}

// The rows below expect the flags to rank in this order: inventory, then activate, then use. With
// activate and use both set, the supply lands in the inventory and a use command follows; with use
// alone, it is applied and the inventory stays at 0. Value 2 and duration 90 are fixed here
// because the "apply TapIncomeBoost 2 90" line spells them out.
std::shared_ptr<shell::RewardSupplyFixed> Supply(ESupplyId id, int count, bool toInventory, bool use, bool activate) {
    return Make<shell::RewardSupplyFixed>([=](shell::RewardSupplyFixed& r) {
        r.Id = id;
        r.Count = count;
        r.AddToInventory = toInventory;
        r.IsUse = use;
        r.IsActivate = activate;
        r.Value = 2;
        r.Duration = 90;
    });
}

// The result shares ownership with the argument, so the pointer seen later in the event can be
// compared with it. A reward that is not an `IRewardFixed` comes back as null.
std::shared_ptr<const shell::IRewardFixed> AsFixed(std::shared_ptr<shell::RewardBase> reward) {
    return std::dynamic_pointer_cast<const shell::IRewardFixed>(std::move(reward));
}

// One case of the table: the reward to grant, the source to grant it with and what must be seen
// afterwards. An empty `inventory` means the count is not checked, which differs from expecting 0.
struct Row {
    const char* name;
    std::shared_ptr<shell::RewardBase> reward;
    ESource source;
    // Lines come grouped by kind, not by the moment of application. In the combined row "subs 3"
    // stands before "use PassiveIncomeBoost" although the supply precedes the nested reward in the
    // list.
    Lines effects;
    std::optional<std::pair<ESupplyId, int>> inventory;  // the count one supply ends with
};

std::vector<Row> EveryFixedKind() {
    auto money = Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 10.5f; });
    auto gold = Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 40; });
    // Goes into the combined row as its last element, so that row holds a combined reward inside
    // another; its 3 subscribers must show up as "subs 3".
    auto inner = std::make_shared<shell::RewardCombinedFixed>(
        std::vector<std::shared_ptr<shell::IRewardFixed>>{Make<shell::RewardSubsFixed>([](auto& r) { r.Amount = 3; })});
    return {
        {"money", money, ESource::Donate, {"money 10.5 reward Donate"}, {}},
        {"gold", gold, ESource::Ad, {"gold 40 Ad"}, {}},
        {"subs", Make<shell::RewardSubsFixed>([](auto& r) { r.Amount = 77.25f; }), ESource::SubsStageReward, {"subs 77.25"}, {}},
        {"tickets", Make<shell::RewardAdSkipTicketFixed>([](auto& r) { r.TicketCount = 6; }), ESource::Gift,
         {"tickets 6 Gift"}, {}},
        {"no ads", Make<shell::RewardNoAds>(), ESource::Donate, {}, {}},
        {"no ads full", Make<shell::RewardNoAdsFull>(), ESource::Donate, {}, {}},
        {"stuff", Make<shell::RewardStuff>([](auto& r) {
             // The expected line says Mic, the equipment name for this offer item, so the row also
             // passes through the mapping between the two enumerations.
             r.Id = shell::EStuffSpecialOfferId::Microphone;
             r.Count = 5;
         }),
         ESource::Race, {"stuff Mic 5 free"}, {}},
        {"ad boost", Make<shell::RewardAdBoostFixed>([](auto& r) {
             r.IsTapIncomeBoost = true;
             r.Duration = 300;
         }),
         ESource::Ad, {"adboost tap 300"}, {}},
        {"fireboost", Make<shell::RewardFireboostFixed>([](auto& r) {
             r.Mult = 5;
             r.Duration = 20;
         }),
         ESource::Ad, {"fireboost 5 20"}, {}},
        // Inventory first: the use flag beside it is not read.
        {"supply to inventory", Supply(ESupplyId::Rewind2, 2, true, true, false), ESource::Donate, {},
         {{ESupplyId::Rewind2, 2}}},
        {"supply activated", Supply(ESupplyId::Fireboost, 3, false, true, true), ESource::Donate, {"use Fireboost"},
         {{ESupplyId::Fireboost, 3}}},
        {"supply used", Supply(ESupplyId::TapIncomeBoost, 4, false, true, false), ESource::Ad,
         {"apply TapIncomeBoost 2 90"}, {{ESupplyId::TapIncomeBoost, 0}}},
        {"supply without a mode", Supply(ESupplyId::UnlimitedHold, 4, false, false, false), ESource::Ad, {},
         {{ESupplyId::UnlimitedHold, 0}}},
        // Nested in list order, an empty slot skipped, a nested fixed combined one applied too.
        {"combined", std::make_shared<shell::RewardCombinedFixed>(std::vector<std::shared_ptr<shell::IRewardFixed>>{
                         money, gold, nullptr, Supply(ESupplyId::PassiveIncomeBoost, 1, false, false, true), inner}),
         ESource::OfflineIncome,
         {"money 10.5 reward OfflineIncome", "gold 40 OfflineIncome", "subs 3", "use PassiveIncomeBoost"},
         {{ESupplyId::PassiveIncomeBoost, 1}}},
    };
}

// What a reward does, granted by a system behind the application in one frame: nothing in
// that frame, all of it at the start of the next run, with one event carrying the command.
Lines GrantedLateAndApplied(RewardsWorld& world, std::shared_ptr<const shell::IRewardFixed> reward, ESource source) {
    // `Grant` hands back the stored command, which lets the callback add an offer id after the
    // grant. The id has no part in the effect; it is there to prove that the event carries the
    // command's optional fields along.
    const Lines sameFrame = world.Frame([&](RewardsWorld& w) {
        RewardApplyCmd& cmd = w.Grant(reward, source);
        cmd.SourceOfferId = shell::EOfferId::Gift;
    });
    EXPECT_TRUE(sameFrame.empty());
    EXPECT_TRUE(world.applied.empty());
    EXPECT_EQ(world.Pending(), 1);
    const Lines next = world.Frame();
    EXPECT_EQ(world.Pending(), 0);
    EXPECT_EQ(world.applied.size(), 1u);
    // EXPECT does not stop the function, so the index needs its own guard. ASSERT cannot be used
    // here because it needs a function returning void.
    if (!world.applied.empty()) {
        // Compares pointers: the event must hold the very object that was granted, not an equal
        // one.
        EXPECT_EQ(world.applied[0].Reward, reward);
        EXPECT_EQ(world.applied[0].Source, source);
        EXPECT_EQ(world.applied[0].SourceOfferId, shell::EOfferId::Gift);
        // The ad id was left unset and has to arrive unset.
        EXPECT_FALSE(world.applied[0].SourceAdId.has_value());
    }
    EXPECT_TRUE(world.Frame().empty()) << "applied twice";
    return next;
}

TEST(RewardsApplyTest, EveryFixedKindIsAppliedTheRunAfterItsGrantAndAgainAfterASave) {
    for (const Row& row : EveryFixedKind()) {
        SCOPED_TRACE(row.name);
        // A fresh world for each row keeps counts and balances from adding up across rows, since
        // the money and gold objects also appear inside the combined row.
        RewardsWorld world;
        world.Start();
        EXPECT_EQ(GrantedLateAndApplied(world, AsFixed(row.reward), row.source), row.effects);
        if (row.inventory) {
            EXPECT_EQ(world.Inventory(row.inventory->first), row.inventory->second);
        }

        // Kept in the save (the multi-reward offer keeps fixed rewards), read back and granted.
        world.Game().AdMultiRv.emplace().Rewards = {shell::RewardHolder::CopyOf(*row.reward)};
        std::string error;
        auto restored = platform::Deserialize<shell::ModelsContext>(platform::Serialize(world.Models()), &error);
        // A failed ASSERT leaves the whole test, so the remaining rows are not run; going on would
        // dereference a null model.
        ASSERT_NE(restored, nullptr) << error;
        ASSERT_TRUE(restored->Game->AdMultiRv);
        ASSERT_EQ(restored->Game->AdMultiRv->Rewards.size(), 1u);
        std::shared_ptr<shell::RewardBase> back = restored->Game->AdMultiRv->Rewards[0].Release();
        ASSERT_NE(back, nullptr);
        // The object read back is a new one, so it is compared by value here, unlike the pointer
        // check on the event.
        EXPECT_TRUE(back->SameAs(*row.reward));
        // The reward is granted in a new world, not over the restored save, so the same final
        // inventory count is expected as in the first pass.
        RewardsWorld again;
        again.Start();
        EXPECT_EQ(GrantedLateAndApplied(again, AsFixed(back), row.source), row.effects);
        if (row.inventory) {
            EXPECT_EQ(again.Inventory(row.inventory->first), row.inventory->second);
        }
    }
}

TEST(RewardsApplyTest, PendingCommandsApplyInPoolOrderWithOneEventEach) {
    RewardsWorld world;
    world.Start();
    world.Grant(Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 1; }), ESource::Race);
    // The reference is used up before the next `Grant` adds to the pool.
    RewardApplyCmd& second = world.Grant(Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 2; }), ESource::Donate);
    second.SourceDonateId = shell::EDonateId::ShopPiggy;
    second.SourceOfferId = shell::EOfferId::Gift;
    world.Grant(Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 3; }), ESource::Ad).SourceAdId =
        shell::EAdId::AdGold;
    // The money line leads because lines are grouped by kind; the order of application is proved
    // by the `applied` checks below, which follow the grants: Race, Donate, Ad.
    EXPECT_EQ(world.Frame(), (Lines{"money 2 reward Donate", "gold 1 Race", "gold 3 Ad"}));
    ASSERT_EQ(world.applied.size(), 3u);
    EXPECT_EQ(world.applied[0].Source, ESource::Race);
    EXPECT_EQ(world.applied[1].SourceDonateId, shell::EDonateId::ShopPiggy);
    EXPECT_EQ(world.applied[1].SourceOfferId, shell::EOfferId::Gift);
    EXPECT_EQ(world.applied[2].SourceAdId, shell::EAdId::AdGold);
    EXPECT_EQ(world.Game().Gold, 4);
    EXPECT_FLOAT_EQ(world.Game().Money, 2);
}

TEST(RewardsApplyTest, ZeroAmountsChangeNothingButTheCommandStillReportsItself) {
    RewardsWorld world;
    world.Start();
    world.Grant(Make<shell::RewardMoneyFixed>(), ESource::Gift);
    world.Grant(Make<shell::RewardGoldFixed>(), ESource::Gift);
    world.Grant(Make<shell::RewardAdSkipTicketFixed>(), ESource::Gift);
    // No effect lines, yet three events: an event reports the command, not a change in a balance.
    EXPECT_TRUE(world.Frame().empty());
    EXPECT_EQ(world.applied.size(), 3u);
}

// A fixed reward class the application has no rule for.
class RewardLottery final
    : public shell::RewardOf<RewardLottery, shell::ERewardType::MoneyFixed, shell::IRewardFixed> {
public:
    friend bool operator==(const RewardLottery&, const RewardLottery&) = default;
};

TEST(RewardsApplyTest, AFailingCommandIsDroppedWithAnErrorAndTheOthersStillApply) {
    // Captures from before the start until the frame has run, so the exact count of three lines
    // below also requires that starting the world logs nothing.
    shell::testing::LogCapture log;
    RewardsWorld world;
    world.Start();
    // The same object is granted alone and inside the refused combined reward. Had the combined
    // one been paid in part, the balance would be 10 instead of 5.
    auto money = Make<shell::RewardMoneyFixed>([](auto& r) { r.Amount = 5; });
    world.Grant(money, ESource::Gift);
    // Refused as a whole: the money beside the unknown class is not paid either.
    world.Grant(std::make_shared<shell::RewardCombinedFixed>(
                    std::vector<std::shared_ptr<shell::IRewardFixed>>{money, std::make_shared<RewardLottery>()}),
                ESource::Race);
    world.Grant(nullptr, ESource::Task);
    world.Grant(Supply(static_cast<ESupplyId>(7), 1, true, false, false), ESource::Shop);  // no such supply
    world.Grant(Make<shell::RewardGoldFixed>([](auto& r) { r.Amount = 7; }), ESource::Ad);

    EXPECT_EQ(world.Frame(), (Lines{"money 5 reward Gift", "gold 7 Ad"}));
    ASSERT_EQ(world.applied.size(), 2u);
    EXPECT_EQ(world.applied[0].Source, ESource::Gift);
    EXPECT_EQ(world.applied[1].Source, ESource::Ad);
    EXPECT_EQ(world.Pending(), 0);
    const Lines lines = log.Take();
    ASSERT_EQ(lines.size(), 3u);
    // The class carries the `MoneyFixed` type tag, yet the message names the class itself, so the
    // tag alone does not get a reward accepted.
    EXPECT_EQ(lines[0], "Error|DM_LOG:: Mixed|Reward of source Race dropped: RewardLottery is not supported");
    EXPECT_EQ(lines[1], "Error|DM_LOG:: Mixed|Reward of source Task dropped: a reward command without its reward");
    EXPECT_NE(lines[2].find("Reward of source Shop dropped"), std::string::npos) << lines[2];

    // Nothing is applied again in later runs.
    EXPECT_TRUE(world.Frame().empty());
    EXPECT_TRUE(world.applied.empty());
    EXPECT_FLOAT_EQ(world.Game().Money, 5);
}

TEST(RewardsApplyTest, SpecialOfferItemsMapToTheItemsOfEqualNumber) {
    for (const auto& [id, name] : plix::EnumEntries<shell::EStuffSpecialOfferId>()) {
        const shell::EStuffId stuff = RewardsApplySystem::GetStuffId(id);
        EXPECT_EQ(static_cast<int>(stuff), static_cast<int>(id)) << name;
    }
    // These pairs have different names but equal numbers, so the mapping must go by number.
    EXPECT_EQ(RewardsApplySystem::GetStuffId(shell::EStuffSpecialOfferId::Garden), shell::EStuffId::Road);
    EXPECT_EQ(RewardsApplySystem::GetStuffId(shell::EStuffSpecialOfferId::Emotionality), shell::EStuffId::Skill4);
    // Created after the loop, so it holds just the message for 17, a number without an item, which
    // falls back to House.
    shell::testing::LogCapture log;
    EXPECT_EQ(RewardsApplySystem::GetStuffId(static_cast<shell::EStuffSpecialOfferId>(17)), shell::EStuffId::House);
    EXPECT_EQ(log.Take(), (Lines{"Error|DM_LOG:: Mixed|Unknown StuffId type: 17"}));
}

}  // namespace
}  // namespace tapcast::features::test
