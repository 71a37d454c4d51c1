// The task slots, levels and countdowns through the game's own saver: a quit in the middle
// of tasks and a start from that save carry them over, and no slot is made anew.

#include <gtest/gtest.h>

#include <vector>

#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Services/TasksService.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

struct Slot {
    shell::ETaskType type{};
    float target = 0;
    shell::RewardHolder reward;
    friend bool operator==(const Slot&, const Slot&) = default;
};

std::vector<Slot> SlotsOf(StartupLaunch& launch) {
    auto& tasks = launch.startup->Context().Services().Get<features::TasksService>();
    std::vector<Slot> slots;
    for (int slot = 0; slot < tasks.SlotsCount(); ++slot) {
        const auto& task = *launch.startup->Context().Models().Game->Tasks.at(slot);
        slots.push_back({task.Type, task.TargProgress, task.Reward});
    }
    return slots;
}

TEST(TasksSaverTest, SlotsLevelsAndCountdownsComeBackFromTheSave) {
    tapcast::testing::TempDir dir;
    std::vector<Slot> slots;
    std::vector<int32_t> lvls;
    std::vector<int32_t> repeats;
    {
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        auto& tasks = launch.startup->Context().Services().Get<features::TasksService>();
        auto& signals = launch.startup->Context().PlixSignals();
        launch.host.StepFrames(2);  // the first Main frames fill the slots
        ASSERT_TRUE(tasks.IsSlotFilled(2));
        // One reward taken, so a level and a refill's countdown are in the save.
        auto& cmd = signals.Get<features::TaskChangeProgressCmd>().Add();
        cmd.Slot = 2;
        cmd.ProgressDelta = tasks.GetTargetProgress(2);
        launch.host.StepFrames(1);
        signals.Get<features::TaskTakeRewardCmd>().Add().Slot = 2;
        launch.host.StepFrames(3);
        slots = SlotsOf(launch);
        lvls = launch.startup->Context().Models().Game->TasksLvlsMap;
        repeats = launch.startup->Context().Models().Game->TasksRepeatsMap;
        int taken = 0;
        for (int n : lvls) taken += n;
        ASSERT_EQ(taken, 1);
        launch.host.Pause(true);  // the quit path's save
    }
    ShippedLaunch run(dir.path());
    StartupLaunch& launch = run.launch;
    ASSERT_TRUE(Started(launch));
    ASSERT_FALSE(launch.startup->IsNewGame());
    EXPECT_TRUE(SlotsOf(launch) == slots) << "the slots' kinds, targets and rewards";
    EXPECT_EQ(launch.startup->Context().Models().Game->TasksLvlsMap, lvls);
    EXPECT_EQ(launch.startup->Context().Models().Game->TasksRepeatsMap, repeats) << "no draw after the load";
}

}  // namespace
}  // namespace tapcast::root::test
