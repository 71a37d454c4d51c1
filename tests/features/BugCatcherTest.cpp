/*
 * Checks an overlay that waits for a logged exception, then shows the text and halts the game by
 * disabling the start-up component and setting the time scale to 0. Tests log through the console,
 * or let a component throw inside a frame, and read the labels, the component's enabled flag and
 * the host's clocks. The catcher reacts only after Init has given it the start-up component.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "features/bug-catcher/BugCatcher.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"

namespace tapcast::features {
namespace {

using platform::Console;

// Stands for the start-up component: counts its frames.
class CountingStartup final : public platform::scene::Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// A script whose update fails, as a systems run that throws.
class Exploding final : public platform::scene::Behaviour {
public:
    void Update() override { throw std::runtime_error("system failed"); }
};

// The catcher sits on an overlay that starts inactive, so it has to hear the console while its own
// object is switched off.
class BugCatcherTest : public ::testing::Test {
protected:
    BugCatcherTest() : scene(host) {
        host.SetStartupComponent(&startup);
        overlay.SetActive(false);
        catcher.SetTexts(infoLabel, stackLabel);
    }
    // The scene is destroyed before the host, so the host's pointer to the start-up component is
    // cleared while that component still exists.
    ~BugCatcherTest() override { host.SetStartupComponent(nullptr); }

    platform::ConsoleRecorder console;  // keeps the test's output quiet
    platform::FrameHost host;
    platform::scene::Scene scene;
    // These references are initialised from scene and overlay, so they must stay declared after
    // them.
    CountingStartup& startup = scene.CreateObject("startup").AddComponent<CountingStartup>();
    platform::scene::SceneObject& overlay = scene.CreateObject("overlay");
    BugCatcher& catcher = overlay.AddComponent<BugCatcher>();
    platform::scene::Label& infoLabel = scene.CreateObject("info", &overlay).AddComponent<platform::scene::Label>();
    platform::scene::Label& stackLabel = scene.CreateObject("stack", &overlay).AddComponent<platform::scene::Label>();
};

TEST_F(BugCatcherTest, TheFirstLoggedExceptionShowsTheOverlayAndStopsTheGame) {
    catcher.Init(startup);
    // Two counted frames show that the component was running before the exception, so the
    // unchanged count later means it was stopped.
    host.StepFrames(2);
    EXPECT_EQ(startup.updates, 2);

    Console::LogException("std::out_of_range: no such area", "at AreaService::Area");
    EXPECT_TRUE(catcher.IsShown());
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(infoLabel.Text(), std::string(BugCatcher::TEXT_INFO));
    EXPECT_EQ(stackLabel.Text(), "std::out_of_range: no such area\nat AreaService::Area");
    EXPECT_FALSE(startup.Enabled());
    EXPECT_EQ(host.TimeScale(), 0);

    const double unscaled = host.UnscaledTime();
    host.StepFrames(3);
    EXPECT_EQ(startup.updates, 2);  // the systems no longer run
    // Unscaled time still advances, so the host keeps stepping and only the game stands still.
    EXPECT_GT(host.UnscaledTime(), unscaled);

    // The first exception stays on screen; a later one does not replace its text.
    Console::LogException("second", "trace");
    EXPECT_EQ(stackLabel.Text(), "std::out_of_range: no such area\nat AreaService::Area");
}

TEST_F(BugCatcherTest, ScaledTimeStandsStillOnceShown) {
    catcher.Init(startup);
    host.Step();
    Console::LogException("boom");
    const double scaled = host.Time();
    host.StepFrames(5);
    EXPECT_EQ(host.Time(), scaled);
    // The line break between message and trace is written even when the trace is empty.
    EXPECT_EQ(stackLabel.Text(), "boom\n");
}

TEST_F(BugCatcherTest, OtherKindsOfMessagesShowNothing) {
    catcher.Init(startup);
    Console::LogError("a logged error");
    Console::LogWarning("a warning");
    Console::Log("a line");
    Console::Write(platform::ConsoleKind::Assert, "an assert");
    EXPECT_FALSE(catcher.IsShown());
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_TRUE(startup.Enabled());
    EXPECT_EQ(host.TimeScale(), 1);
}

TEST_F(BugCatcherTest, NothingIsCaughtBeforeInitAfterQuitOrAfterDestruction) {
    Console::LogException("before init");
    EXPECT_FALSE(catcher.IsShown());

    catcher.Init(startup);
    catcher.OnApplicationQuit();
    EXPECT_FALSE(catcher.IsOn());
    Console::LogException("after quit");
    EXPECT_FALSE(catcher.IsShown());

    // Init after a quit gives the destruction check a freshly initialised catcher.
    catcher.Init(startup);
    overlay.Destroy();
    // Destroy takes effect during a step. A console subscription surviving it would call into a
    // freed object on the next log.
    host.Step();  // frees the destroyed object
    EXPECT_NO_THROW(Console::LogException("after destruction"));
    EXPECT_TRUE(startup.Enabled());
}

TEST_F(BugCatcherTest, ExceptionsOfOtherThreadsAreNotWatched) {
    catcher.Init(startup);
    // Joining first means the worker's message has been logged before the check, so the result
    // does not depend on timing.
    std::thread([] { Console::LogException("worker"); }).join();
    EXPECT_FALSE(catcher.IsShown());
}

TEST_F(BugCatcherTest, OutsidePlayModeItSwitchesOffAndShowsNothing) {
    catcher.Init(startup);
    host.Quit();
    Console::LogException("while quitting");
    EXPECT_FALSE(catcher.IsShown());
    EXPECT_FALSE(catcher.IsOn());
}

TEST_F(BugCatcherTest, AnExceptionEscapingAFrameReachesTheOverlay) {
    catcher.Init(startup);
    scene.CreateObject("broken").AddComponent<Exploding>();
    // The exception does not leave Step: the host passes it on and it reaches the catcher as a
    // logged one, with its what() text in the stack label.
    host.Step();
    EXPECT_TRUE(catcher.IsShown());
    EXPECT_NE(stackLabel.Text().find("system failed"), std::string::npos);
}

}  // namespace
}  // namespace tapcast::features
