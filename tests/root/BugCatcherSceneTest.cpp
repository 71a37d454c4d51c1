// The error overlay of the game's own scene, in both presets: hidden after start-up; the first
// exception that escapes a systems run shows it at once with the apology, the message and
// the system that threw, stops the game (no more runs of the Main group, scaled time stands
// still while unscaled time goes on), and a second exception changes neither text. A logged
// error shows nothing.

#include <gtest/gtest.h>

#include <string>

#include "features/bug-catcher/BugCatcher.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "platform/console/Console.h"
#include "platform/scene/Label.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"

namespace tapcast::root::test {
namespace {

class BugCatcherSceneTest : public ::testing::TestWithParam<ESettingsPreset> {};

TEST_P(BugCatcherSceneTest, TheFirstEscapingExceptionStopsTheGameBehindTheOverlay) {
    platform::ConsoleRecorder console;
    tapcast::testing::TempDir dir;
    ShippedLaunch run(dir.path(), {}, GetParam());
    ASSERT_TRUE(Started(run.launch));
    StartupLaunch& launch = run.launch;
    platform::scene::SceneObject* overlay = launch.scene.Find("Ui/BugCatcher");
    ASSERT_NE(overlay, nullptr);
    auto* catcher = overlay->GetComponent<features::BugCatcher>();
    ASSERT_NE(catcher, nullptr);
    launch.host.StepFrames(30);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(catcher->IsOn());

    // A logged error is no exception.
    plix::PlixLogger::Err(plix::ELogTag::Debug, "a handled failure");
    launch.host.StepFrames(2);
    EXPECT_FALSE(overlay->ActiveSelf());

    // An item the game has no place for, asked for as the console's buttons ask: the purchase
    // system refuses it by throwing out of its run.
    shell::ModelGame& game = *launch.startup->Context().Models().Game;
    const double gameSecs = game.GameSecsFromGameStart;
    launch.startup->Context().Plix().Signals().Get<features::StuffPurchaseCmd>().Add().Id = static_cast<shell::EStuffId>(99);
    launch.host.StepFrames(1);

    ASSERT_TRUE(overlay->ActiveSelf());
    ASSERT_TRUE(catcher->IsShown());
    platform::scene::SceneObject* infoObject = launch.scene.Find("Ui/BugCatcher/InfoText");
    platform::scene::SceneObject* stackObject = launch.scene.Find("Ui/BugCatcher/StackText");
    ASSERT_TRUE(infoObject != nullptr && stackObject != nullptr);
    const platform::scene::Label* labels[] = {infoObject->GetComponent<platform::scene::Label>(),
                                              stackObject->GetComponent<platform::scene::Label>()};
    const std::string info = labels[0]->Text();
    const std::string stack = labels[1]->Text();
    EXPECT_EQ(info, std::string(features::BugCatcher::TEXT_INFO));
    // The message, a line break and where it was thrown: the system first, then the frame step.
    EXPECT_EQ(stack, "Specified argument was out of the range of valid values. (Parameter 'stuff', actual value 99)\n"
                     "in Main: StuffsPurchaseSystem\nin Update");
    EXPECT_FALSE(launch.startup->Enabled());
    EXPECT_DOUBLE_EQ(launch.host.TimeScale(), 0);

    // The game stands: no Main group run moves its clock; unscaled time goes on.
    const double unscaled = launch.host.UnscaledTime();
    const double scaled = launch.host.Time();
    launch.host.StepFrames(30);
    EXPECT_DOUBLE_EQ(game.GameSecsFromGameStart, gameSecs);
    EXPECT_DOUBLE_EQ(launch.host.Time(), scaled);
    EXPECT_GT(launch.host.UnscaledTime(), unscaled);

    // A second exception changes nothing.
    platform::Console::LogException("later", "elsewhere");
    EXPECT_EQ(labels[0]->Text(), info);
    EXPECT_EQ(labels[1]->Text(), stack);
}

INSTANTIATE_TEST_SUITE_P(Presets, BugCatcherSceneTest, ::testing::Values(ESettingsPreset::Release, ESettingsPreset::Debug),
                         [](const auto& info) { return info.param == ESettingsPreset::Release ? "Release" : "Debug"; });

}  // namespace
}  // namespace tapcast::root::test
