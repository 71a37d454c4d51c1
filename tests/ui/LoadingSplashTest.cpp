/*
 * Checks the loading splash through the label it writes, the line it logs and the active flag of
 * its own object. The fixture builds a splash object with a child label, and the tests then call
 * the splash and let simulated time run through the frame host. Timed hides depend on the object
 * being active: one cannot start on an inactive splash, and a running one ends when the splash
 * goes inactive.
 */
#include "ui/splash/UiLoadingSplash.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::ui {
namespace {

using platform::scene::Label;

class LoadingSplashTest : public ::testing::Test {
protected:
    static platform::FrameHostSettings Simulated() {
        platform::FrameHostSettings s;
        // With frames of 0.02 s a 0.1 s delay ends around the fifth frame, so the tests look at
        // 0.08 s and at 0.14 s, never on the edge itself.
        s.simulatedDelta = 0.02;
        return s;
    }
    LoadingSplashTest() : host(Simulated()), scene(host) {
        auto& root = scene.CreateUiObject("LoadingSplash");
        label = &scene.CreateUiObject("Info", &root).AddComponent<Label>();
        splash = &root.AddComponent<UiLoadingSplash>();
        splash->SetInfoText(label);
    }
    bool Shown() const { return splash->Owner().ActiveSelf(); }

    // The scene is built from the host, so the host must stay declared first; it is then also
    // destroyed last.
    platform::FrameHost host;
    platform::scene::Scene scene;
    Label* label = nullptr;
    UiLoadingSplash* splash = nullptr;
};

TEST_F(LoadingSplashTest, ProgressIsLoggedAndShownAsAWholePercentage) {
    struct Case {
        float progress;
        const char* logged;
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, "0", "0%"},
        {0.4f, "0.4", "40%"},
        {0.99f, "0.99", "99%"},
        {1.0f, "1", "100%"},
        {0.105f, "0.105", "11%"},                       // half away from zero
        {1.0f / 3 / 10 + 0.1f, "0.13333334", "13%"},  // the detection's progress p / 10 + 0.1
        {0.995f, "0.995", "100%"},
    };
    shell::testing::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        splash->SetProgress(c.progress);
        EXPECT_EQ(label->Text(), c.shown);
        // Comparing with a one-element list also proves that each call logs exactly once and that
        // Take empties the capture for the next case.
        EXPECT_EQ(log.Take(), std::vector<std::string>{std::string("Verbose|DM_LOG:: Startup|UiLoadingSplash: SetProgress -> progress = ") +
                                                      c.logged});
    }
}

TEST_F(LoadingSplashTest, ShowAndHideSwitchTheObject) {
    splash->Hide();
    EXPECT_FALSE(Shown());
    splash->Hide();
    EXPECT_FALSE(Shown());
    splash->Show();
    EXPECT_TRUE(Shown());
}

TEST_F(LoadingSplashTest, ShowForStaysShownAndGoesOffAfterItsDelay) {
    for (bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore);
        if (shownBefore) splash->Show();
        else splash->Hide();
        // The hidden round proves that StartShowFor activates the object itself before it starts
        // waiting.
        splash->StartShowFor(0.1f);
        EXPECT_TRUE(Shown());
        host.StepFor(0.08);
        EXPECT_TRUE(Shown());
        host.StepFor(0.06);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(LoadingSplashTest, ShowDoesNotStopARunningHide) {
    splash->StartDelayedHide(0.1f);
    host.StepFor(0.04);
    splash->Show();
    host.StepFor(0.1);
    EXPECT_FALSE(Shown());
}

// The first hide to end deactivates the splash, which ends the other one.
TEST_F(LoadingSplashTest, OfTwoHidesTheFirstToEndWins) {
    splash->StartShowFor(0.5f);
    splash->StartDelayedHide(0.1f);
    host.StepFor(0.14);
    EXPECT_FALSE(Shown());
    splash->Show();
    // By now 0.74 s have passed since StartShowFor, well beyond its 0.5 s, so a surviving first
    // hide would have switched the splash off.
    host.StepFor(0.6);
    EXPECT_TRUE(Shown());
}

TEST_F(LoadingSplashTest, AHiddenSplashCannotStartAHide) {
    platform::ConsoleRecorder console;
    splash->Hide();
    splash->StartDelayedHide(0.1f);
    splash->Show();
    host.StepFor(0.2);
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace tapcast::ui
