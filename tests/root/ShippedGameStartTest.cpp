// The shipped game started over its own scene and data: a save in any area starts and plays
// on in the Main group, and a new game's subscribers grow from the first minutes.

#include <gtest/gtest.h>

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
#include "tests/root/StartupTestSupport.h"
#include "world/WorldContext.h"

namespace tapcast::root::test {
namespace {

namespace fs = std::filesystem;

// What went wrong while a launch ran: the game log's errors (as the crash breadcrumbs got
// them) and the engine console's errors and exceptions (a system's throw in a frame lands
// there).
class Troubles {
public:
    std::vector<std::string> Of(const StartupLaunch& launch) const {
        std::vector<std::string> found;
        for (const std::string& crumb : launch.sdk.Breadcrumbs())
            if (crumb.starts_with("[Error]")) found.push_back(crumb);
        for (const platform::ConsoleMessage& m : console.Messages())
            if (m.kind == platform::ConsoleKind::Error || m.kind == platform::ConsoleKind::Exception)
                found.push_back(std::string(platform::ConsoleKindName(m.kind)) + ": " + m.text);
        return found;
    }

private:
    platform::ConsoleRecorder console;
};

// One launch with an ad network to talk to, as a device has.
struct ShippedLaunch {
    explicit ShippedLaunch(const fs::path& folder, std::function<void(GameStartup&)> configure = {})
        : launch(folder, std::move(configure)), ads(launch.host) {}
    ~ShippedLaunch() { launch.game.reset(); }  // the ads module leaves the network before it goes
    StartupLaunch launch;
    platform::SimulatedAdNetwork ads;
};

::testing::AssertionResult Started(StartupLaunch& launch) {
    if (!launch.game->ModesError().empty()) return ::testing::AssertionFailure() << "modes: " << launch.game->ModesError();
    if (!launch.RunStartup()) return ::testing::AssertionFailure() << "start-up did not end";
    if (launch.startup->HasFailed()) return ::testing::AssertionFailure() << "start-up: " << launch.startup->Failure();
    return ::testing::AssertionSuccess();
}

void PlaySeconds(StartupLaunch& launch, double secs) {
    const double until = launch.host.Time() + secs;
    launch.host.StepUntil([&] { return launch.host.Time() >= until; }, static_cast<std::uint64_t>(secs * 120) + 10);
}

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
        EXPECT_TRUE(launch.game->World()->Stuffs.Require().TryLoadPended());  // the area is loaded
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
