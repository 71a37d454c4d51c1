// The shipped game started over its own scene and data: a save in any area starts and plays
// on in the Main group, and a new game's subscribers grow from the first minutes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/subscribers/Services/SubsService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/ESystemsGroupId.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/console/Console.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "world/WorldContext.h"

namespace tapcast::root::test {
namespace {

namespace fs = std::filesystem;

// A save in each area, as a relocation into it leaves the game: every item at the area's base
// level and the relocation reward taken (else its screen opens first). The game starts
// from it, reaches the Main group and plays one minute with nothing logged as an error.
TEST(ShippedGameStartTest, ASaveInEveryAreaStartsAndPlaysAMinuteInTheMainGroup) {
    constexpr int kAreas = 9;
    for (int area = 0; area < kAreas; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        tapcast::testing::TempDir dir;
        {
            ShippedLaunch run(dir.path());
            StartupLaunch& first = run.launch;
            ASSERT_TRUE(Started(first));
            GameContext& context = first.startup->Context();
            const features::ConfigArea& config = *context.Configs().Area;
            ASSERT_EQ(config.Count, kAreas);
            shell::ModelGame& game = *context.Models().Game;
            game.Area = area;
            if (area > 0)
                for (shell::ModelStuff& stuff : game.Stuffs) stuff.Lvl = area * config.LvlsInArea;
            game.IsRelocateRewardGiven = true;
            first.host.Pause(true);
        }
        ASSERT_TRUE(fs::exists(dir.path() / "saves" / "save.kvd"));
        Troubles troubles;
        ShippedLaunch run(dir.path());
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        GameContext& context = launch.startup->Context();
        ASSERT_FALSE(launch.startup->IsNewGame());
        const shell::ModelGame& game = *context.Models().Game;
        EXPECT_EQ(game.Area, area);
        ASSERT_NE(launch.game->World(), nullptr) << launch.game->WorldError();
        world::WorldStuffsHolder& holder = launch.game->World()->Stuffs.Require();
        EXPECT_TRUE(holder.TryLoadPended());  // the area is loaded: an object for each of its records
        const auto& loaded = holder.SceneStuffs().Instances().Loaded();
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(loaded.begin(), loaded.end(), [&](const auto& i) { return i->Area == area; })),
                  context.Assets().World->EnumerateAllSceneStuffs(area).size());
        EXPECT_EQ(context.Plix().Groups().ActiveGroupId(), shell::ESystemsGroupId::Main);
        const double played = game.GameSecsFromGameStart;
        PlaySeconds(launch, 60);
        EXPECT_EQ(context.Plix().Groups().ActiveGroupId(), shell::ESystemsGroupId::Main);
        EXPECT_GE(game.GameSecsFromGameStart - played, 59);
        EXPECT_EQ(game.Area, area);
        EXPECT_EQ(troubles.Of(launch), std::vector<std::string>{});
    }
}

// Both presets turn the narrative on, and the shipped narrative has no scene to play yet, so
// nothing holds the subscriber ticks back once the opening switch has ended.
TEST(ShippedGameStartTest, ANewGamesSubscribersGrowInTheFirstMinutes) {
    struct Case {
        const char* preset;
        std::function<void(GameStartup&)> apply;
    };
    const Case cases[] = {{"release", [](GameStartup& s) { s.SetReleaseSettings(); }},
                          {"debug", [](GameStartup& s) { s.SetDebugSettings(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        tapcast::testing::TempDir dir;
        ShippedLaunch run(dir.path(), c.apply);
        StartupLaunch& launch = run.launch;
        ASSERT_TRUE(Started(launch));
        shell::ServicesContext& services = launch.startup->Context().Services();
        EXPECT_TRUE(services.Get<features::NarrativeService>().IsNarrativeOn());
        features::SubsService& subs = services.Get<features::SubsService>();
        ASSERT_EQ(subs.Subs(), 0);
        PlaySeconds(launch, 2 * 60);
        EXPECT_GT(subs.Subs(), 0);
    }
}

}  // namespace
}  // namespace tapcast::root::test
