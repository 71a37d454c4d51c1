#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/systems/PlixInjector.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"
#include "game/shell/startup/GameStartupSwitchSystem.h"
#include "tests/ui/ScreensTestSupport.h"

namespace tapcast::ui {
namespace {

// The screen manager runs early in the main group and the start-up switch later, with the
// world switch system just before it.
class StartupSwitchScreensTest : public ::testing::Test {
protected:
    StartupSwitchScreensTest() : manager(harness.MakeManager()) {
        plix::PlixInjector(harness.signals).Inject(startupSwitch);
        startupSwitch.Init(*harness.context);
    }

    // Returns the frame's shown screens.
    std::string Frame(bool showA, bool worldStarted, bool worldEnded, bool showBAfterSwitch = false) {
        if (showA) harness.Show('A');
        manager->Run();
        const std::string shown = harness.ShownEvents();
        if (worldStarted) harness.signals.Get<shell::WorldStuffSwitchStartedEvent>().Add();
        if (worldEnded) harness.signals.Get<shell::WorldStuffSwitchEndedEvent>().Add();
        startupSwitch.Run();
        if (showBAfterSwitch) harness.Show('B');
        harness.signals.OnFrameEnd();
        return shown;
    }

    test::ScreensHarness harness;
    std::unique_ptr<UiScreensSystem> manager;
    shell::GameStartupSwitchSystem startupSwitch;
};

TEST_F(StartupSwitchScreensTest, ScreensOpenOnlyAfterTheFirstWorldSwitchEnded) {
    EXPECT_EQ(Frame(true, false, false), "");
    EXPECT_EQ(Frame(true, true, false), "");
    EXPECT_EQ(Frame(true, false, true), "");  // the manager ran before the block was lifted
    EXPECT_EQ(Frame(false, false, false), "");  // dropped, not deferred
    EXPECT_EQ(Frame(true, false, false), "A");
}

TEST_F(StartupSwitchScreensTest, AShowAddedAfterTheSwitchEndedCountsNextFrame) {
    EXPECT_EQ(Frame(false, true, true, true), "");
    EXPECT_EQ(Frame(false, false, false), "B");
}

}  // namespace
}  // namespace tapcast::ui
