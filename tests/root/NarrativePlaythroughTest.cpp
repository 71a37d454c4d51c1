// The shipped story over a whole play in the game's own scene: the autoplay bot plays (it buys
// nothing while a scene plays and reads each scene through with Next) until area 4, and every
// scene of areas 0 to 3 has been played on the way, each once, in order. Prints the minute of
// play at which each scene started.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "framework/systems/Pool.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

struct SceneStart {
    int sceneIdx = 0;
    double secs = 0;
};

class SceneStartRecorder final : public plix::IPlixRunSystem {
public:
    explicit SceneStartRecorder(std::vector<SceneStart>& starts) : _starts(starts) {}
    void Run() override {
        features::QaAutoTest* bot = features::QaAutoTest::Inst();
        for (const auto& e : _started) _starts.push_back({e.SceneIdx, bot != nullptr ? bot->RunSecs() : 0});
    }

private:
    plix::Pool<shell::NarrativeStartedEvent> _started{this};
    std::vector<SceneStart>& _starts;
};

TEST(NarrativePlaythroughTest, TheBotReachesAreaFourWithEverySceneOfAreasZeroToThreePlayedInOrder) {
    tapcast::testing::TempDir dir;
    std::vector<SceneStart> starts;
    Troubles troubles;
    ShippedLaunch run(dir.path(), [&](GameStartup& startup) {
        RegisterAtLastFreeMainPlace(startup.SystemsRegistry(), [&starts] { return new SceneStartRecorder(starts); });
    }, ESettingsPreset::Debug);
    StartupLaunch& launch = run.launch;
    launch.KeepScenes();
    ASSERT_TRUE(Started(launch));
    features::QaAutoTest* bot = features::QaAutoTest::Inst();
    ASSERT_NE(bot, nullptr);
    bot->IsBuyAllDonates = true;
    bot->Run();
    shell::ServicesContext& services = launch.startup->Context().Services();
    auto& area = services.Get<features::AreaService>();
    auto& narrative = services.Get<features::NarrativeService>();
    launch.host.StepFrames(1);
    ASSERT_TRUE(bot->IsRunning());
    const double limit = 12 * 3600;
    while (area.Area() < 4 && bot->RunSecs() < limit) {
        const double until = bot->RunSecs() + 600;
        launch.host.StepUntil([&] { return bot->RunSecs() >= until || area.Area() >= 4; }, 600 * 60);
    }
    bot->Stop();
    launch.host.StepFrames(1);
    for (const SceneStart& s : starts) std::printf("scene %d started at minute %.1f\n", s.sceneIdx, s.secs / 60);
    EXPECT_GE(area.Area(), 4) << "at " << bot->Summary();
    const int scenes = launch.startup->Context().Configs().Narrative->ScenesCount();
    EXPECT_EQ(narrative.CurrentSceneIdx(), scenes);
    ASSERT_EQ(static_cast<int>(starts.size()), scenes);
    for (int i = 0; i < scenes; ++i) EXPECT_EQ(starts[static_cast<std::size_t>(i)].sceneIdx, i);
    EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
