// The autoplay bot over the game's own scene and shipped data: hours of hands-off play in
// simulated time, a quit, a start from that save and another hour. Nothing may throw or log an
// error, the clock must keep running, subscribers must grow and area 3 must come within three
// hours.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/area/Services/AreaService.h"
#include "features/gold/Services/GoldService.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "features/tasks/Services/TasksService.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

constexpr double kHour = 3600;

// What a save carries of the play, read through the services.
struct Progress {
    int area = 0;
    int gold = 0;
    int stage = 0;
    std::vector<int> levels;
    std::vector<int> upgrades;
    std::vector<int> supplies;
    std::vector<int> taskLvls;  // rewards taken per task kind

    static Progress Of(StartupLaunch& launch) {
        shell::ServicesContext& services = launch.startup->Context().Services();
        Progress p;
        p.area = services.Get<features::AreaService>().Area();
        p.gold = services.Get<features::GoldService>().Gold();
        p.stage = services.Get<features::SubsService>().Stage();
        const auto& stuffs = services.Get<features::StuffsService>();
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i)
            p.levels.push_back(stuffs.GetStuffLvl(static_cast<shell::EStuffId>(i)));
        const auto& upgrades = services.Get<features::UpgradesService>();
        for (int i = 0; i < upgrades.IdsCount(); ++i) p.upgrades.push_back(upgrades.GetLvl(static_cast<shell::EUpgradeId>(i)));
        const auto& supplies = services.Get<features::SuppliesService>();
        for (int i = 0; i < supplies.IdsCount(); ++i) p.supplies.push_back(supplies.GetCount(static_cast<shell::ESupplyId>(i)));
        const auto& tasks = services.Get<features::TasksService>();
        for (int i = 0; i < features::TasksService::kTypesCount; ++i)
            p.taskLvls.push_back(tasks.GetTaskLvl(static_cast<shell::ETaskType>(i)));
        return p;
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};

// Plays `hours` of game time with the bot, in ten-minute steps; checks the clock, the
// subscribers' growth each hour, at most one rating popup per area played in and, when asked,
// area 3 within three hours.
void Autoplay(StartupLaunch& launch, double hours, bool needArea3) {
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    ASSERT_NE(bot, nullptr);
    bot->IsBuyAllDonates = true;  // the simulated store answers every purchase the bot asks for
    bot->Run();
    shell::ServicesContext& services = launch.startup->Context().Services();
    auto& subs = services.Get<features::SubsService>();
    auto& area = services.Get<features::AreaService>();
    auto& boosts = services.Get<features::AdBoostsService>();
    const int areaAtStart = area.Area();
    const int popupsAtStart = launch.sdk.RatePopupCount();
    float subsAtHour = subs.Subs();
    int stageAtHour = subs.Stage();
    double area3At = -1;
    const double end = hours * kHour;
    launch.host.StepFrames(1);  // the start command is taken
    ASSERT_TRUE(bot->IsRunning());
    while (bot->RunSecs() < end) {
        const double until = bot->RunSecs() + 600;
        const std::uint64_t before = launch.host.FrameCount();
        launch.host.StepUntil([&] { return bot->RunSecs() >= until; }, 600 * 60);
        ASSERT_GT(launch.host.TimeScale(), 0) << "the clock stopped at " << bot->Summary();
        ASSERT_LT(launch.host.FrameCount() - before, 600u * 60u) << "ten minutes did not pass: " << bot->Summary();
        if (area3At < 0 && area.Area() >= 3) area3At = bot->RunSecs();
        // Both ad boosts run throughout: one that just ran out is watched again within frames.
        const auto bothBoosts = [&] { return boosts.IsPassiveBoostGoing() && boosts.IsTapBoostGoing(); };
        EXPECT_TRUE(bothBoosts() || launch.host.StepUntil(bothBoosts, 120)) << "an ad boost is off at " << bot->Summary();
        if (static_cast<long>(bot->RunSecs()) % static_cast<long>(kHour) < 600) {
            EXPECT_TRUE(subs.Subs() > subsAtHour || subs.Stage() > stageAtHour)
                << "no subscriber came in the hour up to " << bot->Summary();
            subsAtHour = subs.Subs();
            stageAtHour = subs.Stage();
        }
    }
    EXPECT_LE(launch.sdk.RatePopupCount() - popupsAtStart, area.Area() - areaAtStart + 1)
        << "more rating popups than areas played in, up to " << bot->Summary();
    if (needArea3) {
        EXPECT_TRUE(area3At >= 0 && area3At <= 3 * kHour) << "area 3 reached at " << area3At << " s";
    }
    bot->Stop();
    launch.host.StepFrames(1);
    EXPECT_FALSE(bot->IsRunning());
    EXPECT_EQ(launch.host.TimeScale(), 1);
}

void PrintSummaries(const StartupLaunch& launch) {
    for (const std::string& line : launch.LogLines("Debug"))
        if (line.starts_with("autoplay: ")) std::printf("%s\n", line.c_str());
}

TEST(AutoplaySoakTest, SixHoursThenAQuitAndAnotherHourFromTheSave) {
    tapcast::testing::TempDir dir;
    Progress saved;
    {
        Troubles troubles;
        ShippedLaunch run(dir.path(), {}, ESettingsPreset::Debug);
        StartupLaunch& launch = run.launch;
        launch.KeepScenes();  // the bot reads the story through itself
        ASSERT_TRUE(Started(launch));
        ASSERT_TRUE(launch.startup->IsNewGame());
        Autoplay(launch, 6, true);
        // Every scene up to the one that lets the player into area 3 was played.
        EXPECT_GE(launch.startup->Context().Models().Game->NarrativeSceneIdx, 5);
        PrintSummaries(launch);
        EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
        saved = Progress::Of(launch);
        EXPECT_GE(saved.area, 3);
        int tasksRewarded = 0;
        for (int n : saved.taskLvls) tasksRewarded += n;
        std::printf("tasks rewarded: %d\n", tasksRewarded);
        EXPECT_GT(tasksRewarded, 0) << "the bot takes every completed task's reward";
        launch.host.Pause(true);  // the quit path's save
    }
    Troubles troubles;
    ShippedLaunch run(dir.path(), {}, ESettingsPreset::Debug);
    StartupLaunch& launch = run.launch;
    launch.KeepScenes();
    ASSERT_TRUE(Started(launch));
    ASSERT_FALSE(launch.startup->IsNewGame());
    EXPECT_TRUE(Progress::Of(launch) == saved) << "the save did not load back as it was left";
    Autoplay(launch, 1, false);
    PrintSummaries(launch);
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
