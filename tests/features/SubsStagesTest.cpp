/*
 * Checks how subscribers are earned and how stages fill, pay and change. Each test sets configs or
 * the saved game on an EconomyWorld, starts it, then sends commands or plays time and compares the
 * text lines that come back, such as "subs 2". The stages used here run 0-10, 10-30, 30-60 and
 * 60-100, then go on in steps of 50. A full stage is passed by a chain of commands: show the
 * reward, apply it, confirm the next stage.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "features/area/Services/AreaService.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/subscribers/Commands/SubsApplyStageRewardCmd.h"
#include "features/subscribers/Commands/SubsForceStageCompleteCmd.h"
#include "features/subscribers/Commands/SubsNextStageCmd.h"
#include "features/subscribers/Commands/SubsNextStageConfirmCmd.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/Systems/SubsGenSystem.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/RewardKinds.h"
#include "tests/features/RewardsEconomyWorld.h"

namespace tapcast::features::test {
namespace {

using Lines = std::vector<std::string>;

// Makes a frame callback that adds one command of type T and lets `set` fill it in. T has to be
// named at the call, since it cannot be deduced from a lambda. `set` is captured by copy because
// the callback outlives this call.
template <class T>
std::function<void(plix::PlixSignalsContext&)> Cmd(std::function<void(T&)> set = {}) {
    return [set](plix::PlixSignalsContext& s) {
        T& cmd = s.Get<T>().Add();
        if (set) set(cmd);
    };
}

// rfind with position 0 matches at the start of a line only, so "subs 2" is kept while "gold 7
// SubsStageReward" is dropped. This leaves other income out of the comparisons.
Lines SubsLines(const Lines& lines) {
    Lines out;
    for (const std::string& line : lines)
        if (line.rfind("subs", 0) == 0) out.push_back(line);
    return out;
}

TEST(SubsTicksTest, TicksBeginAfterTheOpeningSwitchAndTheFirstNarrativeScene) {
    EconomyWorld world(true, 2);
    world.Start();
    EXPECT_TRUE(SubsLines(world.Play(3)).empty());
    world.EndStartupSwitch();
    EXPECT_TRUE(SubsLines(world.Play(3)).empty());  // the first scene is still to come
    world.Game().NarrativeSceneIdx = 1;
    // The waiting time earns nothing: the count starts from zero once ticks begin.
    EXPECT_TRUE(SubsLines(world.Frame()).empty());
    // One tick of 2 and no more. Had the two earlier waits been counted, a larger sum would have
    // been paid as soon as the scene was done.
    EXPECT_EQ(SubsLines(world.Play(1)), (Lines{"subs 2"}));
    EXPECT_EQ(world.Subs().Subs(), 2);
}

// Ticks begin with the end of the opening switch whenever no first scene can still play.
TEST(SubsTicksTest, WithoutTheWaitForAScene) {
    struct Case {
        const char* name;
        bool narrative;
        int scenes;
        int scenesDone;
    };
    for (const Case c : {Case{"narrative off", false, 2, 0}, Case{"first scene done before the start", true, 2, 1},
                         Case{"narrative on without a scene to play", true, 0, 0},
                         Case{"every scene done", true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        EconomyWorld world(c.narrative, c.scenes);
        // Set before Start, so the world begins with these scenes already behind it.
        world.Game().NarrativeSceneIdx = c.scenesDone;
        world.Start();
        world.Play(2);
        world.EndStartupSwitch();
        // Two lines of 2 and not one of 4: these ticks fall in different frames, and each frame
        // pays for its own.
        EXPECT_EQ(SubsLines(world.Play(2)), (Lines{"subs 2", "subs 2"}));
    }
}

TEST(SubsTicksTest, AFramesTicksArePaidTogetherAndAFullStageLosesThem) {
    EconomyWorld world;
    // A frame of 0.25 s holds two whole ticks of 0.1 s, which are paid as one line of 2 x 2 = 4.
    world.Configs().Subs->SecsBetweenTicks = 0.1f;
    world.Start();
    world.EndStartupSwitch();
    EXPECT_EQ(SubsLines(world.Frame()), (Lines{"subs 4"}));  // two ticks of 2 in a quarter second
    // From 4 it takes three more ticks to reach the stage's end at 10, well within this time; the
    // ticks after that are lost.
    world.Play(1);
    ASSERT_TRUE(world.Subs().IsStageFull());
    const float full = world.Subs().Subs();
    EXPECT_GE(full, 10);  // the run that fills a stage may carry it past the end
    EXPECT_TRUE(SubsLines(world.Play(5)).empty());
    EXPECT_EQ(world.Subs().Subs(), full);
}

TEST(SubsTicksTest, WithSkipFilledStagesTicksGoOnAndOneConfirmPassesEveryFilledStage) {
    EconomyWorld world;
    world.Configs().Subs->SkipFilledStages = true;
    world.Start();
    world.EndStartupSwitch();
    // 59 lies past the ends at 10 and 30 but short of 60, so a single confirm moves from stage 0
    // straight to stage 2.
    world.Game().Subs = 59;  // stages 0 and 1 filled, stage 2 (30-60) not yet
    world.Frame(Cmd<SubsNextStageConfirmCmd>());
    EXPECT_EQ(world.Subs().Stage(), 2);
    EXPECT_EQ(world.Subs().StageStart(), 30);
    world.Game().Subs = 1000;  // far past the table: stages of 50 from 100
    world.Frame(Cmd<SubsNextStageConfirmCmd>());
    // Stage 4 starts at 100, and (1000 - 100) / 50 = 18 more stages are filled. The one ending
    // exactly at 1000 counts as filled, so the new stage starts there.
    EXPECT_EQ(world.Subs().Stage(), 4 + 18);
    EXPECT_EQ(world.Subs().StageStart(), 1000);
    EXPECT_EQ(world.Subs().StageEnd(), 1050);
}

TEST(SubsStageTest, StageBoundsInAndPastTheTable) {
    EconomyWorld world;
    world.Start();
    struct Case {
        int stage;
        float start, end;
    };
    for (const Case c : {Case{0, 0, 10}, Case{3, 60, 100}, Case{4, 100, 150}, Case{5, 150, 200}}) {
        // The stage number is written straight into the save, so UpdateStage has to run before the
        // bounds are read.
        world.Game().SubsStage = c.stage;
        world.Subs().UpdateStage();
        EXPECT_EQ(world.Subs().StageStart(), c.start) << c.stage;
        EXPECT_EQ(world.Subs().StageEnd(), c.end) << c.stage;
    }
    // Past the table every tick draws its own gain between 10 and 20, times SubsSpeed.
    for (int i = 0; i < 50; ++i) {
        // The last case above left the stage at 5, past the table, which is what makes the gain
        // random here. Reordering the cases could break this loop.
        const float gain = world.Subs().GetDeltaPerTick();
        EXPECT_TRUE(gain >= 10 && gain <= 20) << gain;
    }
}

TEST(SubsStageTest, AFullStageIsRewardedAndLeftOnlyWhenFull) {
    EconomyWorld world;
    world.Start();
    world.EndStartupSwitch();
    // Not full: the bar's tap and the confirm change nothing.
    EXPECT_TRUE(world.Frame(Cmd<SubsNextStageCmd>()).empty());
    EXPECT_TRUE(world.Frame(Cmd<SubsNextStageConfirmCmd>()).empty());
    EXPECT_EQ(world.Subs().Stage(), 0);

    world.Game().Subs = 10;  // exactly the end is full
    ASSERT_TRUE(world.Subs().IsStageFull());
    // Two taps in one frame must open the reward screen once.
    EXPECT_EQ(world.Frame([](plix::PlixSignalsContext& s) {
        s.Get<SubsNextStageCmd>().Add();
        s.Get<SubsNextStageCmd>().Add();
    }),
              (Lines{"show UiSubsStageRewardScreen"}));
    // The reward is not paid in the frame of the command: its lines are expected from the next
    // Frame below.
    world.Frame(Cmd<SubsApplyStageRewardCmd>());
    const float money = world.Rewards().GetMoneyRewardBase() * 2;
    EXPECT_EQ(world.Frame(),
              (Lines{"applied SubsStageReward", fmt::format("money {} SubsStageReward", money), "gold 7 SubsStageReward"}));
    EXPECT_EQ(world.Frame(Cmd<SubsNextStageConfirmCmd>()), (Lines{"next stage"}));
    EXPECT_EQ(world.Subs().Stage(), 1);
    // The count stays at 10, which is where stage 1 begins, so (10 - 10) / (30 - 10) = 0.
    EXPECT_EQ(world.Subs().StageRatio(), 0);
}

TEST(SubsStageTest, AMoneyStageRewardTakenWithAVideoIsMultiplied) {
    EconomyWorld world;
    // Levels are raised before Start to give the items some income; the ASSERT_GT below makes sure
    // the money base is not 0, as 0 x 3 would prove nothing.
    for (auto& stuff : world.Game().Stuffs) stuff.Lvl = 1;
    shell::RewardMoneyGift gift;
    gift.K = 1;
    world.Configs().Subs->_reward = std::make_shared<ConfigRewardMoneyGift>(gift);
    world.Start();
    const float base = world.Rewards().GetMoneyRewardBase();
    ASSERT_GT(base, 0);
    world.Frame(Cmd<SubsApplyStageRewardCmd>([](auto& c) { c.enabledRvReward = true; }));
    // The gift's K of 1 pays the base once, and the video makes it three times that. The amount is
    // compared as text, so it must agree in each digit that fmt prints.
    EXPECT_EQ(world.Frame(), (Lines{"applied SubsStageReward", fmt::format("money {} SubsStageReward", base * 3)}));
}

TEST(SubsStageTest, QaCompletesTheStageByMovingTheCount) {
    EconomyWorld world;
    world.Start();
    world.Game().Subs = 4;
    // The target is the stage's end plus 1: 10 + 1 = 11, so 4 needs 7 more. The stage itself does
    // not move, which is why 25 later falls back to the same 11.
    EXPECT_EQ(world.Frame(Cmd<SubsForceStageCompleteCmd>()), (Lines{"subs 7"}));
    EXPECT_EQ(world.Subs().Subs(), 11);
    world.Game().Subs = 25;  // above the end + 1: the count falls to it
    EXPECT_EQ(world.Frame(Cmd<SubsForceStageCompleteCmd>()), (Lines{"subs -14"}));
}

TEST(SubsOfflineTest, TimeAwayEarnsByTheAreasSegments) {
    EconomyWorld world;
    // The first number of a pair is a segment's length, not its end time. After 15 s the gain is
    // 10 x 2 x 1 + 5 x 2 x 0.5 = 25, and the second segment runs its full 20 s, up to second 30.
    world.Configs().Subs->OfflineGenByArea[1].OfflineGenPairs = {{10, 1}, {20, 0.5f}};
    world.Configs().Subs->OfflineGenByArea[2].OfflineGenPairs.clear();
    world.Start();
    struct Case {
        int area;
        float secs;
        float subs;  // the gain of a tick (2) times seconds times the segment's K
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 40, 40}, {0, 100, 100}, {0, 250, 100},  // beyond the segments nothing more
        {1, 5, 10}, {1, 15, 20 + 5}, {1, 100, 20 + 20},
        {2, 60, 0},  // an area without segments
    };
    for (const Case& c : cases) {
        world.Game().Area = c.area;
        EXPECT_FLOAT_EQ(world.Subs().GetOfflineSubs(c.secs), c.subs) << c.area << " " << c.secs;
    }
}

TEST(SubsOfflineTest, TheLFormulaRisesWithTheAreaAndItsProgress) {
    EconomyWorld world;
    world.Configs().Subs->UseLFormula = true;
    world.Configs().Subs->LFormulaDeltaBase = 3;
    world.Configs().Subs->LFormulaDeltaUp = 0.5f;
    world.Start();
    // Progress is read once in area 0 and used for area 2 as well: it is a cached value that
    // writing Game().Area does not refresh.
    const float p = world.Area().CachedProgress();
    // Income factors of the areas: 1, 4, 16.
    EXPECT_FLOAT_EQ(world.Subs().GetBaseSubsGainForBots(), 3 + 0.5f * 1 * p);
    world.Game().Area = 2;
    // Areas already passed count in full and the current one by its progress: 3 + 0.5 x 5 + 0.5 x
    // 16 x p = 5.5 + 8p.
    EXPECT_FLOAT_EQ(world.Subs().GetBaseSubsGainForBots(), 3 + 0.5f * (1 + 4) + 0.5f * 16 * p);
}

TEST(SubsStageTest, ANewGameStartsAtStageZeroAndASavedStageComesBack) {
    EconomyWorld fresh;
    fresh.Start();
    EXPECT_EQ(fresh.Subs().Stage(), 0);
    EXPECT_EQ(fresh.Subs().StageEnd(), 10);
    EconomyWorld saved;
    saved.Game().SubsStage = 2;
    saved.Game().Subs = 45;
    saved.Start();
    EXPECT_EQ(saved.Subs().StageStart(), 30);
    // Halfway through stage 2: (45 - 30) / (60 - 30) = 0.5.
    EXPECT_FLOAT_EQ(saved.Subs().StageRatio(), 0.5f);
}

}  // namespace
}  // namespace tapcast::features::test
