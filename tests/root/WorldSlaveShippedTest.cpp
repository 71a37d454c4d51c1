// The shipped assistant in the game's own scene: it loops its idles and actions on its
// skeleton, and a Light switch through the stuffs holder puts the item on and takes it off
// over frames, with nothing warned on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/console/Console.h"
#include "tests/root/StartupTestSupport.h"
#include "world/WorldContext.h"
#include "world/scene/WorldSlave.h"

namespace tapcast::root::test {
namespace {

using shell::EStuffId;
using shell::WorldStuffDesc;

// Warnings and errors of the game log (from breadcrumb `from` on) and of the engine console.
std::vector<std::string> Warnings(const StartupLaunch& launch, const platform::ConsoleRecorder& console, std::size_t from) {
    std::vector<std::string> found;
    const std::vector<std::string> crumbs = launch.sdk.Breadcrumbs();
    for (std::size_t i = from; i < crumbs.size(); ++i)
        if (crumbs[i].starts_with("[Warning]") || crumbs[i].starts_with("[Error]")) found.push_back(crumbs[i]);
    for (const platform::ConsoleMessage& m : console.Messages())
        if (m.kind != platform::ConsoleKind::Log) found.push_back(std::string(platform::ConsoleKindName(m.kind)) + ": " + m.text);
    return found;
}

TEST(WorldSlaveShippedTest, TheAssistantLoopsAndItsLightSwitchesOverFrames) {
    tapcast::testing::TempDir dir;
    platform::ConsoleRecorder console;
    StartupLaunch launch(dir.path());
    platform::SimulatedAdNetwork ads(launch.host);
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    ASSERT_NE(launch.game->World(), nullptr) << launch.game->WorldError();
    world::WorldStuffsHolder& holder = launch.game->World()->Stuffs.Require();
    // From here on (the start-up's own notices aside) nothing may warn.
    console.Clear();
    const std::size_t crumbsAtStart = launch.sdk.Breadcrumbs().size();

    world::WorldSlave* assistant = nullptr;
    for (world::WorldSlave* s : launch.scene.FindComponents<world::WorldSlave>())
        if (s->Owner().Name() == "area0_assistant") assistant = s;
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(assistant->SkAnim(), nullptr);
    EXPECT_EQ(assistant->SkAnim()->Data()->Key(), "world/skeletons/assistant.json");

    // Past the opening switch (the light is locked in a new game), the light on, as a
    // purchase would switch it, then let the character play a while.
    launch.host.StepFrames(8 * 60);
    EXPECT_FALSE(holder.TryGetShown(EStuffId::Light).has_value());
    holder.Show(WorldStuffDesc(0, EStuffId::Light, 0, 0), true);
    launch.host.StepFrames(8 * 60);
    EXPECT_EQ(assistant->State, world::EWorldSceneObjectState::Shown);
    const std::vector<std::string> loop = assistant->SkAnim()->Tracks().PlayedNames(world::WorldSlave::kLoopTrack);
    ASSERT_GE(loop.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(loop.begin(), loop.begin() + 2), (std::vector<std::string>{"idle", "idle"}));
    EXPECT_TRUE(loop[2].starts_with("action_")) << loop[2];
    EXPECT_GT(assistant->SkAnim()->RebuildCount(), 8 * 60 - 10);  // advanced every frame it was shown

    const auto light = [&] { return std::string(assistant->SkAnim()->Slots().Attachment("light")); };
    const std::optional<WorldStuffDesc> shown = holder.TryGetShown(EStuffId::Light);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(light(), "light_a0_t" + std::to_string(shown->Tier));

    holder.TryHide(EStuffId::Light, true);
    EXPECT_EQ(assistant->SkAnim()->Slots().Attachment("light_glow"), "light_glow_out");
    EXPECT_FALSE(light().empty());  // off once 30 % of the 0.3 s switch has played
    launch.host.StepFrames(10);
    EXPECT_EQ(light(), "");
    EXPECT_EQ(assistant->SkAnim()->Slots().Attachment("light_glow"), "");

    holder.Show(WorldStuffDesc(0, EStuffId::Light, 2, 0), true);
    EXPECT_EQ(light(), "light_a0_t2");
    EXPECT_EQ(assistant->SkAnim()->Slots().Attachment("light_glow"), "light_glow_in");
    launch.host.StepFrames(30);
    EXPECT_EQ(assistant->RoutineCount(), 0u);  // the show waited out what its track held
    EXPECT_EQ(light(), "light_a0_t2");

    EXPECT_EQ(Warnings(launch, console, crumbsAtStart), std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test

namespace tapcast::root::test {
namespace {

// The opening switch of a new game over the game's own scene and screens: every unlocked item
// shown in area 0, the locked ones not, screens free once it ended, nothing of the world warned.
TEST(WorldGameSceneOpening, TheNewGamesWorldIsShownAndTheScreensFreed) {
    tapcast::testing::TempDir dir;
    StartupLaunch launch(dir.path());
    platform::SimulatedAdNetwork ads(launch.host);
    ASSERT_TRUE(launch.RunStartup());
    ASSERT_FALSE(launch.startup->HasFailed()) << launch.startup->Failure();
    world::WorldStuffsHolder& holder = launch.game->World()->Stuffs.Require();
    const auto& screens = launch.startup->Context().Services().Get<shell::ScreensService>();
    ASSERT_TRUE(launch.host.StepUntil([&] { return !screens.IsScreenShowIgnoring(shell::ScreenType{}); }, 60 * 10));
    for (EStuffId id : {EStuffId::House, EStuffId::Car, EStuffId::Road, EStuffId::Yard, EStuffId::Statue, EStuffId::Cam,
                        EStuffId::Tripod, EStuffId::Clothes, EStuffId::Hair})
        EXPECT_EQ(holder.TryGetShown(id), WorldStuffDesc(0, id, 0, 0)) << plix::EnumToString(id);
    for (EStuffId id : {EStuffId::Mic, EStuffId::Light, EStuffId::Watch}) EXPECT_FALSE(holder.TryGetShown(id)) << plix::EnumToString(id);
    std::vector<std::string> complaints;
    for (const std::string& crumb : launch.sdk.Breadcrumbs())
        if ((crumb.starts_with("[Warning]") || crumb.starts_with("[Error]")) && crumb.find("Stuffs") != std::string::npos &&
            crumb.find("] Ui") == std::string::npos)
            complaints.push_back(crumb);
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

}  // namespace
}  // namespace tapcast::root::test
