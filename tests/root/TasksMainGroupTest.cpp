// The task slots and the fourteen kinds in the real Main group over the shipped configs: the
// refill, the kind draw, the look-ups, progress, rewards, each kind's set-up and counting,
// and the saved slots. Commands and events given between frames go into the next frame,
// ahead of every system, as a widget's would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Configs/ConfigTasks.h"
#include "features/tasks/Services/TasksService.h"
#include "features/tasks/Systems/TasksSystems.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/random/Random.h"
#include "tests/features/NarrativeWorld.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root {
namespace {

using features::ConfigTasks;
using features::TasksService;
using shell::EStuffId;
using shell::EStuffType;
using shell::ETaskType;
using test::IdleLoopFrame;
using test::IdleLoopHarness;

// The number of task kinds. It sizes the arrays that are indexed by the value of ETaskType, such
// as ChancesByTypes and TasksLvlsMap.
constexpr int kKinds = TasksService::kTypesCount;

// Money and Gold build rewards with a fixed amount, before any upgrade is applied. Money is a
// float and gold a whole number, as the two reward types store them.
shell::RewardMoneyFixed Money(float amount) {
    shell::RewardMoneyFixed r;
    r.Amount = amount;
    return r;
}
shell::RewardGoldFixed Gold(int amount) {
    shell::RewardGoldFixed r;
    r.Amount = amount;
    return r;
}

// The shipped game, seeded, with a log of warnings and errors.
class TasksGame {
public:
    // The shared random generator is seeded after the harness is built and before a test calls
    // Start, so the draws from there on repeat for a given seed. The log handler is also attached
    // after the harness exists, so messages from its construction are not kept.
    explicit TasksGame(std::uint64_t seed = 11, double delta = IdleLoopHarness::kDelta) : game(delta) {
        platform::Random::Shared().Seed(seed);
        plix::PlixLogger::Init(plix::PlixLoggerConfig{});
        _logHandler = plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) {
            if (item.Type == plix::ELogType::Warning || item.Type == plix::ELogType::Error) logs.push_back(item.Msg);
        });
    }
    // The handler captures this, so it has to go before the members do. The destructor body runs
    // first, so a message logged while the harness is torn down cannot reach the destroyed list.
    ~TasksGame() { plix::PlixLogger::EvLog.Unsubscribe(_logHandler); }
    // A copy would share the handler's number and unsubscribe it a second time, while the handler
    // still pointed at the first object.
    TasksGame(const TasksGame&) = delete;
    TasksGame& operator=(const TasksGame&) = delete;

    ConfigTasks& Config() { return *game.Configs().Tasks; }
    TasksService& Tasks() { return game.Service<TasksService>(); }
    // Finds the system by its type in the Main group, so a test that asks for a draw uses the
    // object the running game uses, along with its state.
    features::TasksCreateSystem& Creator() {
        for (plix::IPlixSystem* s : game.MainGroup().GetAllSystems())
            if (auto* found = dynamic_cast<features::TasksCreateSystem*>(s)) return *found;
        throw std::logic_error("no TasksCreateSystem in the Main group");
    }
    // A set-up task in a slot, as its kind system would leave it.
    void Put(int slot, ETaskType kind, float target, const shell::RewardBase& reward) {
        // SetupNew replaces whatever the slot held and leaves it awaiting set-up; the target and
        // reward end that. No TaskCreatedEvent is added here, so the numbers given are the ones
        // the test will find.
        Tasks().SetupNew(slot, kind);
        Tasks().SetTargProgressAndReward(slot, target, reward);
    }
    // Has no effect until the next Step, when the command is delivered. The slot and delta are
    // captured by value because the call has returned by then.
    void Progress(int slot, float delta) {
        game.Add([slot, delta](plix::PlixSignalsContext& s) {
            auto& cmd = s.Get<features::TaskChangeProgressCmd>().Add();
            cmd.Slot = slot;
            cmd.ProgressDelta = delta;
        });
    }
    void TakeReward(int slot) {
        game.Add([slot](plix::PlixSignalsContext& s) { s.Get<features::TaskTakeRewardCmd>().Add().Slot = slot; });
    }
    // A new task of the kind in the slot, handed to its kind system in the next frame.
    const IdleLoopFrame& Create(int slot, ETaskType kind) {
        // The event carries just the slot number, so the kind must already be in the slot when the
        // frame runs.
        Tasks().SetupNew(slot, kind);
        game.Add([slot](plix::PlixSignalsContext& s) { s.Get<features::TaskCreatedEvent>().Add().Slot = slot; });
        return game.Step();
    }
    // Being a set, it has size 3 only when all three slots are filled and their kinds differ.
    std::set<ETaskType> Held() {
        std::set<ETaskType> kinds;
        for (int slot = 0; slot < 3; ++slot)
            if (Tasks().IsSlotFilled(slot)) kinds.insert(Tasks().GetTaskType(slot));
        return kinds;
    }
    // Kinds that are not named get weight 0, so a test names just those that should take part in
    // the weighted draw.
    void Weights(std::initializer_list<std::pair<ETaskType, float>> weights) {
        Config().ChancesByTypes.assign(kKinds, 0);
        for (auto [kind, w] : weights) Config().ChancesByTypes[static_cast<std::size_t>(kind)] = w;
    }
    // Writes the levels straight into the model, without a purchase command. It overwrites all
    // items, so exceptions made with SetLvl must come after it.
    void SetLvls(int lvl) {
        for (auto& stuff : game.Game().Stuffs) stuff.Lvl = lvl;
    }
    void SetLvl(EStuffId id, int lvl) { game.Game().Stuffs.at(static_cast<std::size_t>(id)).Lvl = lvl; }
    // Searches the warnings and errors kept since construction. The list is not cleared between
    // frames, so a match may stem from an earlier one.
    bool Logged(std::string_view part) const {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    IdleLoopHarness game;
    std::vector<std::string> logs;

private:
    std::uint64_t _logHandler = 0;
};

// ---- slots ----

TEST(TasksSlots, ANewGameFillsThreeDifferentKindsInFrameOneAndALoadedFullGameMakesNone) {
    // Kept outside the inner block so that the first game is gone before the second is built; both
    // seed the same generator and subscribe to the same log event.
    std::string saved;
    {
        TasksGame t;
        t.game.Start();
        // Start alone leaves the slots empty: they are filled by a system, so it takes a frame.
        for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(t.Tasks().IsSlotFilled(slot));
        const IdleLoopFrame& f = t.game.Step();
        EXPECT_EQ(f.taskCreated, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(t.Held().size(), 3u) << "three different kinds";
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FALSE(t.Tasks().IsAwaitingSetup(slot)) << "set up by its kind system in the same frame";
            EXPECT_TRUE(t.Tasks().HasReward(slot));
        }
        t.Progress(1, 0.5f);
        t.game.Step();
        saved = t.game.SaveText();
    }
    TasksGame t;
    t.game.UseModels(IdleLoopHarness::LoadText(saved));
    const auto before = t.game.Game().Tasks;
    t.game.Start();
    const IdleLoopFrame& f = t.game.Step();
    // Filled slots from a save are left as they are, so no creation event is raised and type,
    // reward and target stay what was loaded.
    EXPECT_TRUE(f.taskCreated.empty());
    EXPECT_EQ(t.game.Game().Tasks.size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(t.game.Game().Tasks[slot]->Type, before[slot]->Type);
        EXPECT_EQ(t.game.Game().Tasks[slot]->Reward, before[slot]->Reward);
        EXPECT_EQ(t.game.Game().Tasks[slot]->TargProgress, before[slot]->TargProgress);
    }
}

// ---- the draw ----

TEST(TasksDraw, AKindComesBackAtTheThirdDrawAfterItAtTheEarliest) {
    TasksGame t;
    t.Config().ChancesByTypes.assign(kKinds, 1);
    t.game.Start();
    // The draw at which each kind last came up. A kind has no entry until it is first seen, so its
    // first appearance is not judged.
    std::map<ETaskType, int> lastAt;
    bool sawThird = false;
    for (int draw = 0; draw < 300; ++draw) {
        const ETaskType kind = t.Creator().GetNextTaskType();
        // Made and gone again: its countdown starts, no slot holds it.
        t.Tasks().SetupNew(0, kind);
        // Emptied by hand and with no frame stepped, so the create system does not refill the slot
        // and nothing but the countdowns bars a kind.
        t.game.Game().Tasks[0].reset();
        if (const auto it = lastAt.find(kind); it != lastAt.end()) {
            // A kind drawn at 10 is barred at 11 and 12 and may return at 13, a distance of 3.
            EXPECT_GE(draw - it->second, 3) << plix::EnumToString(kind) << " at draw " << draw;
            sawThird = sawThird || draw - it->second == 3;
        }
        lastAt[kind] = draw;
    }
    // Shows that the bound is reached. Without this a longer countdown would pass too, as it also
    // keeps the distance at 3 or more.
    EXPECT_TRUE(sawThird);
}

TEST(TasksDraw, OnlyPossibleUnheldKindsAreDrawnAndCountdownsGiveWayWhenNothingFreshIsLeft) {
    // Both hooks run after Start, setUp first, and no frame is stepped, so the slots are empty
    // until a hook fills them. Kinds missing from weights have weight 0.
    struct Case {
        const char* name;
        std::vector<std::pair<ETaskType, float>> weights;
        std::function<void(TasksGame&)> setUp;  // on the model
        std::function<void(TasksGame&)> afterStart;
        std::set<ETaskType> allowed;
        bool allAppear;  // every allowed kind shows up in the draws
    };
    // Where a kind must not come, it has weight 5 against 1 for the allowed one, so a missed rule
    // would soon show. In the last row UpStuff is impossible at level 45 and GetMoney is held, so
    // no weight is left among the usable kinds and the draw turns even: 14 kinds less UpStuff,
    // UnlockStuff and the held GetMoney gives the 11 listed.
    const std::vector<Case> cases = {
        {"one kind: its countdown is ignored at every later draw", {{ETaskType::GetMoney, 1}}, {}, {},
         {ETaskType::GetMoney}, true},
        {"two kinds alternate through their countdowns", {{ETaskType::GetMoney, 1}, {ETaskType::TapsCount, 1}}, {}, {},
         {ETaskType::GetMoney, ETaskType::TapsCount}, true},
        {"no item leaves a whole tier: no UpStuff", {{ETaskType::UpStuff, 5}, {ETaskType::GetGold, 1}},
         [](TasksGame& t) { t.SetLvls(45); }, {}, {ETaskType::GetGold}, true},
        {"no item at level 0: no UnlockStuff", {{ETaskType::UnlockStuff, 5}, {ETaskType::GetGold, 1}},
         [](TasksGame& t) { t.SetLvls(3); }, {}, {ETaskType::GetGold}, true},
        {"every item at the area's last level: no UpStuffOfType", {{ETaskType::UpStuffOfType, 5}, {ETaskType::GetGold, 1}},
         [](TasksGame& t) { t.SetLvls(49); }, {}, {ETaskType::GetGold}, true},
        {"no-ads-full bought: no ad boost kinds",
         {{ETaskType::AdPassiveBoost, 5}, {ETaskType::AdTapBoost, 5}, {ETaskType::GetGold, 1}},
         [](TasksGame& t) { t.game.Game().IsNoAdsFullPurchased = true; }, {}, {ETaskType::GetGold}, true},
        {"held kinds are left out",
         {{ETaskType::GetMoney, 1}, {ETaskType::SpendMoney, 1}, {ETaskType::GetGold, 1}, {ETaskType::SpendGold, 1}}, {},
         [](TasksGame& t) {
             // Holding two of the four weighted kinds leaves GetGold and SpendGold to be drawn.
             t.Put(0, ETaskType::GetMoney, 5, Money(1));
             t.Put(1, ETaskType::SpendMoney, 5, Money(1));
         },
         {ETaskType::GetGold, ETaskType::SpendGold}, true},
        {"every weight 0: an even draw among possible unheld kinds (4 levels left: no UpStuff, no UnlockStuff)",
         {{ETaskType::UpStuff, 5}, {ETaskType::GetMoney, 3}},
         [](TasksGame& t) { t.SetLvls(45); },
         [](TasksGame& t) { t.Put(0, ETaskType::GetMoney, 5, Money(1)); },
         {ETaskType::SpendMoney, ETaskType::GetGold, ETaskType::SpendGold, ETaskType::HoldForSecs, ETaskType::TapsCount,
          ETaskType::MoneyBubbles, ETaskType::UpIncomePassive, ETaskType::UpIncomeTap, ETaskType::AdPassiveBoost,
          ETaskType::AdTapBoost, ETaskType::UpStuffOfType},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, seeded alike, so no case depends on the draws or levels of the
        // one before.
        TasksGame t;
        // Clears the weights first. The row's weights are then written one by one, because Weights
        // takes an initializer list and the row holds a vector.
        t.Weights({});
        for (auto [kind, w] : c.weights) t.Config().ChancesByTypes[static_cast<std::size_t>(kind)] = w;
        t.game.Start();
        if (c.setUp) c.setUp(t);
        if (c.afterStart) c.afterStart(t);
        std::set<ETaskType> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const ETaskType kind = t.Creator().GetNextTaskType();
            // Names the offending kind at once; the comparison of whole sets after the loop then
            // shows that no allowed kind stayed away in 200 draws.
            EXPECT_TRUE(c.allowed.contains(kind)) << plix::EnumToString(kind);
            seen.insert(kind);
        }
        if (c.allAppear) {
            EXPECT_EQ(seen, c.allowed);
        }
    }
}

// ---- look-ups ----

TEST(TasksLookUps, LowestFittingItemFirstLockedItemAndTheUpCountUnderTheCapAndAStoryLock) {
    TasksGame t;
    // Set before Start, together with the scene, so that the game starts with the story lock in
    // force.
    t.game.ServiceArgs().IsNarrativeOn = true;
    // The coming scene locks the hair at level 30.
    t.game.Configs().Narrative->SetScenes({features::test::Scene(
        "s0", features::test::ItemsAt({{EStuffId::House, 40}}), features::test::ItemsAt({{EStuffId::Hair, 30}}))});
    t.game.Start();
    // The common level comes first because it overwrites all items; the lines after it make the
    // exceptions.
    t.SetLvls(20);
    t.SetLvl(EStuffId::Car, 45);     // leaves no whole tier in area 0
    t.SetLvl(EStuffId::Road, 12);    // the lowest that fits ...
    t.SetLvl(EStuffId::Statue, 12);  // ... and the first of two equal
    t.SetLvl(EStuffId::Light, 0);    // the first at 0 is Light (8): Mic is raised
    t.SetLvl(EStuffId::Mic, 20);
    t.SetLvl(EStuffId::Watch, 0);
    EStuffId id{};
    // Light and Watch stand at 0, lower than Road at 12, yet Road is expected: an item still
    // locked is left to the unlock task and does not count as the lowest.
    ASSERT_TRUE(t.Tasks().TryGetStuffForUpStuffTask(id));
    EXPECT_EQ(id, EStuffId::Road);
    ASSERT_TRUE(t.Tasks().TryGetStuffForUnlockStuffTask(id));
    EXPECT_EQ(id, EStuffId::Light);
    struct Case {
        EStuffType type;
        int count;
    };
    // Cap 49 in area 0. Property: 29 + 4 + 37 + 29 + 37; Style: clothes 29, hair (locked at
    // 30) 10, watch 49.
    for (const Case& c : {Case{EStuffType::Property, 29 + 4 + 37 + 29 + 37}, Case{EStuffType::Equipment, 29 + 29 + 29 + 49},
                          Case{EStuffType::Style, 29 + 10 + 49}, Case{EStuffType::Skill, 5 * 29}})
        EXPECT_EQ(t.Tasks().GetStuffTypePossibleUpCount(c.type), c.count) << plix::EnumToString(c.type);
    // The sums are 136 for Property, 136 for Equipment, 88 for Style and 145 for Skill, so Skill
    // is picked with its whole sum as the count.
    int count = 0;
    EStuffType type{};
    ASSERT_TRUE(t.Tasks().TryGetCountForUpStuffOfTypeTask(count, type));
    EXPECT_EQ(type, EStuffType::Skill);
    EXPECT_EQ(count, 145);
    // With the skills full the earlier of the two equal types stays.
    for (EStuffId skill : {EStuffId::Skill0, EStuffId::Skill1, EStuffId::Skill2, EStuffId::Skill3, EStuffId::Skill4})
        t.SetLvl(skill, 49);
    // At level 49 each skill has 0 levels left, so the best sum is the 136 shared by Property and
    // Equipment.
    ASSERT_TRUE(t.Tasks().TryGetCountForUpStuffOfTypeTask(count, type));
    EXPECT_EQ(type, EStuffType::Property);
    EXPECT_EQ(count, 136);
}

// ---- progress ----

TEST(TasksProgress, OvershootStopsAtTheTargetCompletionComesOnceAndTargetZeroIsCompleteWithoutAnEvent) {
    TasksGame t;
    t.game.Start();
    // The first frame fills the slots by itself. Put comes after it, so the three tasks below
    // replace the drawn ones.
    t.game.Step();
    t.Put(0, ETaskType::GetGold, 10, Money(5));
    t.Put(1, ETaskType::SpendGold, 0, Money(5));
    t.Put(2, ETaskType::HoldForSecs, 10, Gold(1));
    // With a target of 0 the task counts as complete from the moment it is put, before any
    // progress is given.
    EXPECT_TRUE(t.Tasks().IsCompleted(1)) << "target 0";
    EXPECT_EQ(t.Tasks().GetCompletedTasksCount(), 1);

    struct Step {
        float delta;
        float progressAfter;
        bool completes;
    };
    // Traced: 0 + 4 = 4; 4 + 25 = 29 is held at 10 and completes the task; 10 + 5 stays at 10 and
    // raises progress again but no second completion.
    for (const Step& s : {Step{4, 4, false}, Step{25, 10, true}, Step{5, 10, false}}) {
        t.Progress(0, s.delta);
        const IdleLoopFrame& f = t.game.Step();
        EXPECT_EQ(std::count(f.taskProgress.begin(), f.taskProgress.end(), 0), 1) << "every command raises progress";
        EXPECT_EQ(std::count(f.taskCompleted.begin(), f.taskCompleted.end(), 0), s.completes ? 1 : 0);
        EXPECT_FLOAT_EQ(t.Tasks().GetProgress(0), s.progressAfter);
        // Slot 1 was complete from the start, so it never crosses its target and raises no
        // completion event in these frames.
        EXPECT_TRUE(std::find(f.taskCompleted.begin(), f.taskCompleted.end(), 1) == f.taskCompleted.end());
    }
    // Slot 0 has reached its target and slot 1 had target 0; slot 2 is still short of 10.
    EXPECT_EQ(t.Tasks().GetCompletedTasksCount(), 2);
}

// ---- rewards ----

TEST(TasksRewards, MoneyIsScaledByTheUpgradeGoldIsNotAndLevelsCountTheRewards) {
    TasksGame t;
    // Makes the upgrade factor 1.5, so 200 money becomes 300 while 7 gold stays 7.
    t.game.Configs().Upgrades->Get(shell::EUpgradeId::TaskReward).ValueBase = 1.5f;
    t.game.Start();
    t.game.Step();
    struct Case {
        ETaskType kind;
        bool isGold;
        float amount;
        float money;
        int gold;
    };
    const Case cases[] = {{ETaskType::GetGold, false, 200, 300, 0}, {ETaskType::HoldForSecs, true, 7, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(plix::EnumToString(c.kind));
        // Three rounds with the same kind: each reward taken raises that kind's level by one, so
        // after round n the level is n.
        for (int n = 1; n <= 3; ++n) {
            if (c.isGold) t.Put(0, c.kind, 1, Gold(static_cast<int>(c.amount)));
            else t.Put(0, c.kind, 1, Money(c.amount));
            bool isGold = false;
            float money = 0;
            int gold = 0;
            // The amounts shown to the player come from this call. They are compared with the same
            // numbers as the amounts paid below, so the two cannot drift apart.
            t.Tasks().GetRewardUpgraded(0, isGold, money, gold);
            EXPECT_EQ(isGold, c.isGold);
            EXPECT_FLOAT_EQ(money, c.money) << "shown";
            EXPECT_EQ(gold, c.gold);
            // Progress gets a frame of its own, so the task is complete before its reward is asked
            // for; an incomplete task pays nothing.
            t.Progress(0, 1);
            t.game.Step();
            t.TakeReward(0);
            const IdleLoopFrame& f = t.game.Step();
            EXPECT_EQ(f.taskRewarded, std::vector<int>{0});
            EXPECT_FLOAT_EQ(f.MoneyFrom(shell::ESource::Task), c.money) << "paid";
            // Summed over the frame's gold events by source, so gold given for another reason does
            // not count as the task's pay.
            int paidGold = 0;
            for (const auto& e : f.gold)
                if (e.Source == shell::ESource::Task) paidGold += e.Delta;
            EXPECT_EQ(paidGold, c.gold);
            EXPECT_EQ(t.Tasks().GetTaskLvl(c.kind), n);
            // The paid task stays in its slot until this frame, so the next round puts its task
            // into a slot that has settled.
            t.game.Step();  // the refill
        }
    }
}

TEST(TasksRewards, ThePaidTaskStaysToTheFramesEndAndTheNewKindDiffersFromTheThreeHeld) {
    // Which kinds are held and drawn depends on the seed, so the rule is tried on several sets of
    // kinds.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        TasksGame t(seed);
        t.game.Start();
        t.game.Step();
        // Taken while the paid task is still in its slot, so the set contains the paid kind as
        // well as the two that stay.
        const std::set<ETaskType> held = t.Held();
        const ETaskType paid = t.Tasks().GetTaskType(1);
        // The target is whatever the kind system chose, so the largest float is used to reach it
        // in one go.
        t.Progress(1, std::numeric_limits<float>::max());
        t.game.Step();
        ASSERT_TRUE(t.Tasks().IsCompleted(1));
        t.TakeReward(1);
        const IdleLoopFrame& f = t.game.Step();
        EXPECT_EQ(f.taskRewarded, std::vector<int>{1});
        // The reward may be money or gold depending on the drawn kind, so either one is accepted.
        EXPECT_FALSE(f.money.empty() && f.gold.empty()) << "the reward arrives in that frame";
        EXPECT_EQ(t.Tasks().GetTaskType(1), paid) << "the slot still holds the paid task";
        EXPECT_TRUE(t.Tasks().IsCompleted(1));
        EXPECT_TRUE(f.taskCreated.empty());
        const IdleLoopFrame& next = t.game.Step();
        EXPECT_EQ(next.taskCreated, std::vector<int>{1});
        // Neither the two kinds still held nor the one just paid may come: with three of the 14
        // kinds barred, at most 11 are left.
        EXPECT_FALSE(held.contains(t.Tasks().GetTaskType(1))) << "seed " << seed;
    }
}

TEST(TasksRewards, OnlyTheFirstCommandOfAFrameCountsAndADoubleTapAcrossTheRefillPaysOnce) {
    TasksGame t;
    t.game.Start();
    t.game.Step();
    // Slot 0 stays incomplete at 0 of 10, and slot 1 is completed by the single step of progress
    // below.
    t.Put(0, ETaskType::GetGold, 10, Money(50));
    t.Put(1, ETaskType::SpendGold, 1, Money(70));
    t.Progress(1, 1);
    t.game.Step();
    // The first names a task that is not complete: the complete one after it is dropped.
    t.TakeReward(0);
    // Both commands go into one frame. The dropped one changes nothing, so slot 1 is still
    // complete and can be paid in the next frame.
    t.TakeReward(1);
    EXPECT_TRUE(t.game.Step().taskRewarded.empty());
    // A double tap: the second command lands in the frame of the refill.
    t.TakeReward(1);
    const IdleLoopFrame& first = t.game.Step();
    EXPECT_EQ(first.taskRewarded, std::vector<int>{1});
    EXPECT_FLOAT_EQ(first.MoneyFrom(shell::ESource::Task), 70);
    // The slot number is the same, but by the time this command is handled the slot belongs to a
    // new task without progress, so it pays nothing.
    t.TakeReward(1);
    const IdleLoopFrame& second = t.game.Step();
    EXPECT_EQ(second.taskCreated, std::vector<int>{1});
    EXPECT_TRUE(second.taskRewarded.empty());
    EXPECT_FLOAT_EQ(second.MoneyFrom(shell::ESource::Task), 0);
    EXPECT_EQ(t.Tasks().GetTaskLvl(ETaskType::SpendGold), 1) << "the new kind's level is not raised";
    // A second reward accepted here would have cleared the new task, leaving the slot empty.
    EXPECT_TRUE(t.Tasks().IsSlotFilled(1));
    EXPECT_FALSE(t.Tasks().IsAwaitingSetup(1)) << "the new task is kept and set up";
}

// ---- creation ----

TEST(TasksCreation, EachKindSetsTargetRewardAndItsField) {
    TasksGame t;
    ConfigTasks& c = t.Config();
    // Each list of options gets a single entry, so whichever entry is picked, the expected target
    // and reward are known.
    c.TGetMoney.TargetPassiveSecsOptions = {60};
    c.TGetMoney.RewardMoneyK = 1;
    c.TSpendMoney.TargetPassiveSecsOptions = {120};
    c.TSpendMoney.RewardMoneyK = 2;
    c.TGetGold.GoldKAndRewardMoneyK = {{2, 3}};
    c.TSpendGold.GoldKAndRewardMoneyK = {{0.5f, 4}};
    c.THoldForSecs.HoldSecsAndGoldsBases = {{20, 3}};
    c.THoldForSecs.RewardGoldsDeltasByArea = {4};  // one entry: later areas read it too
    c.TMoneyBubble.CountAndRewardMoneyK = {{2, 1.5f}};
    c.TUpStuff.RewardMoneyK = 2;
    c.TUnlockStuff.RewardsGoldByArea = {9};
    c.TAdPassiveBoost.RewardsGoldByArea = {5};
    c.TAdTapBoost.RewardsGoldByArea = {6};
    c.TUpStuffOfType.TargetLvlDeltas = {25};
    c.TUpStuffOfType.RewardMoneyK = 3;
    c.TUpIncomePassive.UseTargStuffsFormula = true;
    c.TUpIncomePassive.TargetStuffsCounts = {2};
    c.TUpIncomePassive.TargetAdditionalK = 1.5f;
    c.TUpIncomePassive.RewardMoneyK = 2;
    c.TUpIncomeTap.UseTargStuffsFormula = false;
    c.TUpIncomeTap.TargetIncomeTapRatio = 0.25f;
    c.TUpIncomeTap.RewardMoneyK = 1;
    c.TTapsCount.UseRandomCount = false;
    c.TTapsCount.TargetCountBase = 20;
    c.TTapsCount.RewardMoneyK = 1;
    // This multiplier enters the UpIncomePassive target: 2 * 1.5 * income * (3.4 / 17) = 0.6 *
    // income.
    t.game.Configs().AdOffers->AdBoostPassiveMult = 3.4f;
    t.game.Game().Area = 2;  // past the one-entry gold arrays
    // The map is sized by hand because an entry is written before Start. With level 3 and a base
    // count of 20, the TapsCount target is expected to be 80.
    t.game.Game().TasksLvlsMap.assign(kKinds, 0);
    t.game.Game().TasksLvlsMap[static_cast<std::size_t>(ETaskType::TapsCount)] = 3;
    t.game.Game().AdPassiveBoostSecsLeft = 60;  // the passive boost is going
    t.game.Start();
    t.game.Step();
    // Area 2 ends at level 149. From 112 the camera needs 8 levels to reach 120, which is the
    // UpStuff target; the items at 140 have just 9 left.
    t.SetLvls(140);                // no whole tier left in area 2
    t.SetLvl(EStuffId::Cam, 112);  // the only item with one
    t.SetLvl(EStuffId::Hair, 0);   // the only one at 0

    auto& income = t.game.Income();
    auto& rewards = t.game.Service<features::RewardsService>();
    // Read after the levels are set and kept as plain numbers, so the expected values below come
    // from the same state as the tasks created from them.
    const float money = rewards.GetMoneyRewardBase();
    const float goldBase = static_cast<float>(rewards.GetGoldRewardBase());
    // UpStuffOfType last: every item at the area's last level but the camera, 9 below it.
    const auto upOfType = [&] {
        // Leaves 149 - 140 = 9 levels, all of them in the camera. It destroys the levels that
        // UpStuff and UnlockStuff depend on, the camera at 112 and the hair at 0, so those rows
        // must come earlier.
        t.SetLvls(149);
        t.SetLvl(EStuffId::Cam, 140);
    };
    struct Case {
        ETaskType kind;
        float target;
        float money;  // the reward's amount; 0 for gold
        int gold;
    };
    const std::vector<Case> cases = {
        {ETaskType::GetMoney, income.PassiveUpgraded() * 60, money * 1, 0},
        {ETaskType::SpendMoney, income.PassiveUpgraded() * 120, money * 2, 0},
        {ETaskType::GetGold, 2 * goldBase, money * 3, 0},
        {ETaskType::SpendGold, 0.5f * goldBase, money * 4, 0},
        {ETaskType::HoldForSecs, 20, 0, 4 + 3},
        {ETaskType::TapsCount, 80, money, 0},
        {ETaskType::MoneyBubbles, 2, money * 1.5f, 0},
        {ETaskType::UpStuff, 8, money * 2, 0},
        {ETaskType::UpIncomePassive, 2 * 1.5f * income.PassiveUpgraded() * (3.4f / 17), money * 2, 0},
        {ETaskType::UpIncomeTap, 0.25f * income.TapUpgraded(), money, 0},
        {ETaskType::UnlockStuff, 1, 0, 9},
        {ETaskType::AdPassiveBoost, 1, 0, 5},
        {ETaskType::AdTapBoost, 1, 0, 6},
        {ETaskType::UpStuffOfType, 9, money * 3, 0},
    };
    // A kind added to the enum fails here until it gets a row of its own.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kKinds));
    for (const Case& k : cases) {
        SCOPED_TRACE(plix::EnumToString(k.kind));
        if (k.kind == ETaskType::UpStuffOfType) upOfType();
        // Slot 2 is reused for all kinds, as a new task replaces the one before it.
        t.Create(2, k.kind);
        // Fatal on purpose: a slot still awaiting set-up has no reward for the lines below to
        // read.
        ASSERT_FALSE(t.Tasks().IsAwaitingSetup(2));
        EXPECT_FLOAT_EQ(t.Tasks().GetTargetProgress(2), k.target);
        const auto& reward = t.game.Game().Tasks[2]->Reward;
        // The row's gold amount decides which reward type to expect. As gives null for the other
        // type, so the type is checked before the amount is read.
        if (k.gold > 0) {
            ASSERT_NE(reward.As<shell::RewardGoldFixed>(), nullptr);
            EXPECT_EQ(reward.As<shell::RewardGoldFixed>()->Amount, k.gold);
        } else {
            ASSERT_NE(reward.As<shell::RewardMoneyFixed>(), nullptr);
            EXPECT_FLOAT_EQ(reward.As<shell::RewardMoneyFixed>()->Amount, k.money);
        }
        // These kinds carry one extra field each: the item, the item type, or the income at
        // creation from which later rises are counted. The other kinds have nothing more to check.
        switch (k.kind) {
            case ETaskType::UpStuff: EXPECT_EQ(t.Tasks().GetAdditionalInfoStuffId(2), EStuffId::Cam); break;
            case ETaskType::UnlockStuff: EXPECT_EQ(t.Tasks().GetAdditionalInfoStuffId(2), EStuffId::Hair); break;
            case ETaskType::UpStuffOfType: EXPECT_EQ(t.Tasks().GetAdditionalInfoStuffType(2), EStuffType::Equipment); break;
            case ETaskType::UpIncomePassive:
                EXPECT_FLOAT_EQ(t.Tasks().GetAdditionalInfoRecordedIncome(2), income.PassiveUpgraded());
                break;
            case ETaskType::UpIncomeTap: EXPECT_FLOAT_EQ(t.Tasks().GetAdditionalInfoRecordedIncome(2), income.TapUpgraded()); break;
            default: break;
        }
    }
}

TEST(TasksCreation, RandomTapsCountsFollowTheRangeInStepsOfTheMultiple) {
    TasksGame t(5);
    t.Config().TTapsCount.UseRandomCount = true;
    t.Config().TTapsCount.Multiple = 5;
    t.Config().TTapsCount.RangeByArea = {{10, 30}};
    t.game.Start();
    t.game.Step();
    // Counts how often each target came up. Targets are floats, so they are cast to int to serve
    // as keys.
    std::map<int, int> counts;
    constexpr int kDraws = 500;
    for (int i = 0; i < kDraws; ++i) {
        t.Create(0, ETaskType::TapsCount);
        ++counts[static_cast<int>(t.Tasks().GetTargetProgress(0))];
    }
    // The range 10 to 30 in steps of 5 holds five values, so a sixth key would be a target off the
    // steps or outside the range.
    ASSERT_EQ(counts.size(), 5u);
    // Each value should take a fifth of the 500 draws, about 100; the tolerance allows 65 to 135.
    // The seed is fixed, so the result does not vary between runs.
    for (int target : {10, 15, 20, 25, 30}) EXPECT_NEAR(counts[target] / double(kDraws), 0.2, 0.07) << target;
}

// ---- counting ----

TEST(TasksCounting, EachKindCountsItsEvents) {
    // At 1/60 s a frame, the frame counts below translate directly into seconds: 60 frames are one
    // second.
    TasksGame t(3, 1.0 / 60);
    t.game.Start();
    t.game.Step();
    const auto add = [&](auto produce) { t.game.Add(produce); };
    // One row for each way of counting. A tolerance of 0 demands the exact number.
    struct Case {
        const char* name;
        ETaskType kind;
        std::function<void()> setUp;  // after the task is put in slot 0
        std::function<void()> drive;  // the frames that count
        float expected;
        float tolerance;
    };
    const std::vector<Case> cases = {
        {"five hold starts in one frame count one tap", ETaskType::TapsCount, {},
         [&] {
             add([](plix::PlixSignalsContext& s) {
                 for (int i = 0; i < 5; ++i) s.Get<shell::TapHoldStartedEvent>().Add();
             });
             t.game.Step();
             // Ends the hold, so the next case does not begin with a finger still down.
             add([](plix::PlixSignalsContext& s) { s.Get<shell::TapHoldEndedEvent>().Add(); });
             t.game.Step();
         },
         1, 0},
        {"a hold under 0.1 s adds nothing", ETaskType::HoldForSecs, {},
         [&] {
             add([](plix::PlixSignalsContext& s) { s.Get<shell::TapHoldStartedEvent>().Add(); });
             // 5 frames are about 0.083 s. The 30 frames after the release would show anything
             // that was added late.
             t.game.Step(5);
             add([](plix::PlixSignalsContext& s) { s.Get<shell::TapHoldEndedEvent>().Add(); });
             t.game.Step(30);
         },
         0, 0},
        {"1 s of holding at 60 fps adds at most 1.0", ETaskType::HoldForSecs, {},
         [&] {
             add([](plix::PlixSignalsContext& s) { s.Get<shell::TapHoldStartedEvent>().Add(); });
             // 60 frames make the one second; 0.85 with tolerance 0.15 accepts from 0.70 up to
             // 1.00 and nothing above.
             t.game.Step(60);
             add([](plix::PlixSignalsContext& s) { s.Get<shell::TapHoldEndedEvent>().Add(); });
             t.game.Step(30);
         },
         0.85f, 0.15f},
        {"UpIncome: a rise of 30 adds 30, a fall of 10 adds 0, then a rise of 40 adds 40", ETaskType::UpIncomePassive, {},
         [&] {
             const auto subs = [](plix::PlixSignalsContext& s) { s.Get<features::SubsChangedEvent>().Add(); };
             const float income = t.game.Income().PassiveUpgraded();
             // The income itself is not changed. Moving the recorded value to 30 below it looks
             // the same to the counting system as a rise of 30, and the subscribers event makes it
             // compare.
             t.Tasks().SetAdditionalInfoRecordedIncome(0, income - 30);
             add(subs);
             t.game.Step();
             // Recorded 10 above the real income, this reads as a fall. It adds nothing and takes
             // nothing away, so the total is 30 + 0 + 40 = 70.
             t.Tasks().SetAdditionalInfoRecordedIncome(0, income + 10);
             add(subs);
             t.game.Step();
             EXPECT_FLOAT_EQ(t.Tasks().GetAdditionalInfoRecordedIncome(0), income) << "a fall records the lower value";
             t.Tasks().SetAdditionalInfoRecordedIncome(0, income - 40);
             add(subs);
             t.game.Step();
         },
         70, 0.01f},
        {"UnlockStuff completes on the first raise", ETaskType::UnlockStuff,
         [&] { t.Tasks().SetAdditionalInfoStuffId(0, EStuffId::Watch); },
         [&] {
             // The item jumps to level 7 in one command, yet the expected progress is 1: the task
             // counts the unlocking and not the levels.
             add([](plix::PlixSignalsContext& s) {
                 auto& cmd = s.Get<features::StuffPurchaseFreeCmd>().Add();
                 cmd.Id = EStuffId::Watch;
                 cmd.TargetLvl = 7;
             });
             t.game.Step();
         },
         1, 0},
        {"UpStuffOfType counts the levels of items of its type", ETaskType::UpStuffOfType,
         [&] { t.Tasks().SetAdditionalInfoStuffType(0, EStuffType::Skill); },
         [&] {
             // TargetLvl is a level to reach and not a number of levels, so the current level is
             // added. The 2 levels of the house belong to another type; counting them too would
             // give 5 in place of 3.
             add([&](plix::PlixSignalsContext& s) {
                 auto& skill = s.Get<features::StuffPurchaseFreeCmd>().Add();
                 skill.Id = EStuffId::Skill2;
                 skill.TargetLvl = t.game.Stuffs().GetStuffLvl(EStuffId::Skill2) + 3;
                 auto& other = s.Get<features::StuffPurchaseFreeCmd>().Add();
                 other.Id = EStuffId::House;
                 other.TargetLvl = t.game.Stuffs().GetStuffLvl(EStuffId::House) + 2;
             });
             t.game.Step();
         },
         3, 0},
        {"ad boosts count only their own kind", ETaskType::AdTapBoost, {},
         [&] {
             // One boost of each sort starts in the same frame, so a system that ignored
             // IsTapBoost would count 2.
             add([](plix::PlixSignalsContext& s) {
                 s.Get<features::AdBoostStartedEvent>().Add().IsTapBoost = false;
                 s.Get<features::AdBoostStartedEvent>().Add().IsTapBoost = true;
             });
             t.game.Step();
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One game serves all cases, so each begins with a new task, whose progress starts from 0.
        // The target of 1000 is far above the expected totals, so none is cut off at it.
        t.Put(0, c.kind, 1000, Money(1));
        if (c.setUp) c.setUp();
        c.drive();
        EXPECT_NEAR(t.Tasks().GetProgress(0), c.expected, c.tolerance);
    }
}

TEST(TasksCounting, MoneyKindsFollowTheFramesMoneyChanges) {
    TasksGame t;
    t.game.Start();
    t.game.RunUntilStartupSwitchEnded();
    // A target this large is never reached, so the progress is not cut off and stays comparable
    // with the sums.
    t.Put(0, ETaskType::GetMoney, 1e30f, Money(1));
    t.Put(1, ETaskType::SpendMoney, 1e30f, Money(1));
    t.game.Game().Money = 1e6f;
    // Summed as doubles, as 200 frames of float additions would add rounding of their own. The
    // task's progress is a float, hence the relative tolerance of 1e-4.
    double earned = 0;
    double spent = 0;
    t.game.FingerDown();
    for (int i = 0; i < 200; ++i) {
        // Buys in frames 0, 20, and so on to 180, ten times in all, while the held finger and the
        // game bring money in.
        if (i % 20 == 0) t.game.Buy(EStuffId::House);
        const IdleLoopFrame& f = t.game.Step();
        for (const auto& e : f.money) (e.Delta > 0 ? earned : spent) += std::fabs(e.Delta);
    }
    t.game.FingerUp();
    // If no money had moved, both comparisons below would hold with zeros, so the test first makes
    // sure that it did.
    EXPECT_GT(earned, 0);
    EXPECT_GT(spent, 0);
    EXPECT_NEAR(t.Tasks().GetProgress(0), earned, earned * 1e-4);
    EXPECT_NEAR(t.Tasks().GetProgress(1), spent, spent * 1e-4);
}

TEST(TasksCounting, AFailedCreationAsksForItsSlotAgainAndTheFrameGoesOn) {
    TasksGame t;
    t.game.Start();
    t.game.Step();
    t.SetLvls(5);  // nothing at level 0 is left to unlock
    t.Put(1, ETaskType::GetGold, 10, Money(1));
    // Queued for the same frame as the failing creation; finding it applied afterwards proves that
    // the frame was not cut short.
    t.Progress(1, 4);
    const IdleLoopFrame& f = t.Create(0, ETaskType::UnlockStuff);
    EXPECT_TRUE(t.Logged("No stuffs left for unlock"));
    EXPECT_TRUE(t.Tasks().IsAwaitingSetup(0));
    EXPECT_FALSE(t.Tasks().HasReward(0));
    EXPECT_FLOAT_EQ(t.Tasks().GetProgress(1), 4) << "the systems after it ran";
    (void)f;
    // The slot has a kind but neither target nor reward, and the command arrives in the frame in
    // which the slot is made anew.
    t.TakeReward(0);
    const IdleLoopFrame& next = t.game.Step();
    // The test adds no creation event this time: the create system raises it for the slot that was
    // still waiting.
    EXPECT_EQ(next.taskCreated, std::vector<int>{0});
    EXPECT_TRUE(next.taskRewarded.empty()) << "a slot waiting for its task pays nothing";
    // With all items at level 5 UnlockStuff is not possible, so the new draw cannot fail in the
    // same way again.
    EXPECT_NE(t.Tasks().GetTaskType(0), ETaskType::UnlockStuff);
    EXPECT_FALSE(t.Tasks().IsAwaitingSetup(0));
}

// ---- saves ----

TEST(TasksSaves, SlotsLevelsAndCountdownsRoundTripAndUnplayableSlotsAreMadeAnew) {
    // Both outlive the first game, so later games can be compared with it after it is gone.
    std::string saved;
    shell::ModelGame before;
    {
        TasksGame t;
        t.game.Start();
        t.game.Step();
        t.Put(0, ETaskType::GetGold, 10, Money(5));
        t.Progress(0, 3);
        t.game.Step();
        // A recognisable number at one index, looked for again after the plain round trip and
        // after the map has been cut to length.
        t.game.Game().TasksLvlsMap[4] = 6;
        saved = t.game.SaveText();
        before = t.game.Game();
    }
    {
        TasksGame t;
        t.game.UseModels(IdleLoopHarness::LoadText(saved));
        t.game.Start();
        EXPECT_TRUE(t.game.Step().taskCreated.empty());
        // The whole slots are compared, so the progress of 3 out of 10 in slot 0 has to come back
        // too.
        EXPECT_EQ(t.game.Game().Tasks, before.Tasks);
        EXPECT_EQ(t.game.Game().TasksLvlsMap, before.TasksLvlsMap);
        EXPECT_EQ(t.game.Game().TasksRepeatsMap, before.TasksRepeatsMap);
    }
    // A kind no build knows loads as the loader's default, logged; a NaN target and a reward
    // that is not fixed money or gold make their slots anew; maps of other lengths are fitted.
    nlohmann::json text = nlohmann::json::parse(saved);
    nlohmann::json* game = nullptr;
    // The section is found by the Tasks key it contains, so the test does not depend on the
    // section's own name.
    for (auto& [key, value] : text.items())
        if (value.is_object() && value.contains("Tasks")) game = &value;
    // Fatal, because the pointer is followed right after this. The start of the save is printed to
    // show what was there instead.
    ASSERT_NE(game, nullptr) << saved.substr(0, 200);
    (*game)["Tasks"][2]["Type"] = 99;
    (*game)["TasksLvlsMap"].push_back(5);
    shell::ModelsContext models = IdleLoopHarness::LoadText(text.dump());
    // Set in the loaded model and not in the text, because JSON has no NaN and the library would
    // write null.
    models.Game->Tasks[0]->TargProgress = std::numeric_limits<float>::quiet_NaN();
    models.Game->Tasks[1]->Reward = shell::RewardHolder(shell::RewardSubsFixed{});
    TasksGame t;
    t.game.UseModels(models);
    t.game.Start();
    EXPECT_EQ(t.game.Game().Tasks[2]->Type, ETaskType{}) << "the default kind";
    // The map was saved one entry too long. It is cut back to one entry for each kind, and the
    // entries in front of the cut, such as the 6 at index 4, keep their values.
    EXPECT_EQ(t.game.Game().TasksLvlsMap.size(), static_cast<std::size_t>(kKinds));
    EXPECT_EQ(t.game.Game().TasksLvlsMap[4], 6);
    const IdleLoopFrame& f = t.game.Step();
    // Slot 2 is not made anew: its unknown kind was replaced by the default, and its target and
    // reward are still usable.
    EXPECT_EQ(f.taskCreated, (std::vector<int>{0, 1}));
    EXPECT_TRUE(t.Logged("slot 0")) << "the emptied slots are logged";
    EXPECT_TRUE(t.Logged("slot 1"));
}

}  // namespace
}  // namespace tapcast::root
