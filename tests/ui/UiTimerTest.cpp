// The time text: count-ups of animated timers in at most 30 steps, lower targets taken at
// the end of a count-up, plain prints with and without colours, and the four modes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/scene/Label.h"
#include "tests/ui/WidgetsTestSupport.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::ui::test {
namespace {

namespace sc = platform::scene;

// Checks the time text by stepping a simulated host frame by frame and reading the label after
// each. With animation on, a raised target is reached over several ticks, and one more tick ends
// the count-up and settles on the target. With animation off, the text changes within the call.
// The mode is set before the first print, since it decides the form of the text.
class UiTimerTest : public ::testing::Test {
protected:
    UiTimerTest() { timer._text = &label; }

    // The labels of the next frames (one tick each: a frame is longer than the 0.03 s pace).
    std::vector<std::string> Ticks(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            world.host.StepFrames(1);
            shown.push_back(label.Text());
        }
        return shown;
    }

    UiWorld world{0.05};
    sc::SceneObject& object = world.Ui("timer");
    sc::Label& label = object.AddComponent<sc::Label>();
    UiTimer& timer = object.AddComponent<UiTimer>();
};

TEST_F(UiTimerTest, RaisingFrom60To120CountsUpIn30StepsOf2Seconds) {
    timer._timerMode = ETimerMode::MisSecs;
    timer.Init(true, "");
    timer.Set(60);
    EXPECT_EQ(label.Text(), "01:00");
    timer.ChangeTo(120);
    EXPECT_EQ(label.Text(), "01:00");  // nothing printed until the first tick
    // 60 more seconds in 30 steps make 2 s a tick: 01:02 after the first, 02:00 after the
    // thirtieth. The 31st tick adds nothing to the text but ends the count-up.
    const std::vector<std::string> shown = Ticks(31);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(shown[i], fmt::format("{:02}:{:02}", (62 + 2 * i) / 60, (62 + 2 * i) % 60)) << i;
    EXPECT_TRUE(timer.IsChanging() == false);
    EXPECT_EQ(shown[30], "02:00");
    EXPECT_FLOAT_EQ(timer.Curr(), 120);
}

TEST_F(UiTimerTest, AFrameShorterThanThePaceTicksEveryOtherFrame) {
    // The first frame ticks at once. After the second only 0.02 s have passed since that tick,
    // less than the 0.03 s pace; after the third it is 0.04 s, so the next step is due.
    world.host.SetSimulatedDelta(0.02);
    timer._timerMode = ETimerMode::MisSecs;
    timer.Init(true, "");
    timer.Set(0);
    timer.ChangeTo(2);  // two steps of 1 s
    world.host.StepFrames(1);
    EXPECT_EQ(label.Text(), "00:01");
    world.host.StepFrames(1);
    EXPECT_EQ(label.Text(), "00:01");
    world.host.StepFrames(1);
    EXPECT_EQ(label.Text(), "00:02");
}

TEST_F(UiTimerTest, LessThanASecondMoreTakesNoStep) {
    timer._timerMode = ETimerMode::MisSecs;
    timer.Init(true, "");
    timer.Set(10);
    timer.ChangeTo(10.5f);
    // The change still waits for a tick, even with no whole second to add.
    EXPECT_TRUE(timer.IsChanging());
    EXPECT_EQ(Ticks(1), std::vector<std::string>{"00:10"});  // 10.5 rounds to even
    EXPECT_FALSE(timer.IsChanging());
    EXPECT_FLOAT_EQ(timer.Curr(), 10.5f);
}

TEST_F(UiTimerTest, TheFirstChangeCountsUpFromZero) {
    timer._timerMode = ETimerMode::Full;
    timer.Init(true, "");
    timer.ChangeTo(7200);
    // 7200 s in 30 steps is 240 s a tick, so index 14, the fifteenth tick, stands at 15 * 240 =
    // 3600 s.
    const std::vector<std::string> shown = Ticks(31);
    EXPECT_EQ(shown[0], "00:04:00");
    EXPECT_EQ(shown[14], "01:00:00");
    EXPECT_EQ(shown[29], "02:00:00");
    EXPECT_EQ(shown[30], "02:00:00");
    EXPECT_FALSE(timer.IsChanging());
}

TEST_F(UiTimerTest, ALowerTargetDuringACountUpIsTakenAtItsEnd) {
    timer._timerMode = ETimerMode::MisSecs;
    timer.Init(true, "");
    timer.Set(60);
    timer.ChangeTo(120);
    Ticks(5);  // 70
    // The new target is stored at once, but the running count-up keeps its steps: 25 ticks are
    // left, from 70 to 120, and the 26th takes the 65.
    timer.ChangeTo(65);
    EXPECT_FLOAT_EQ(timer.Targ(), 65);
    EXPECT_EQ(label.Text(), "01:10");
    const std::vector<std::string> shown = Ticks(26);
    EXPECT_EQ(shown[24], "02:00");  // the old step goes on
    EXPECT_EQ(shown[25], "01:05");
    EXPECT_FALSE(timer.IsChanging());
}

TEST_F(UiTimerTest, WithoutAnimatedTimersEveryChangePrintsAtOnceWithItsColours) {
    timer._timerMode = ETimerMode::MisSecs;
    timer.Init(false, "Ends in ");
    // Without animation the component is switched off, as it needs no ticks.
    EXPECT_FALSE(timer.Enabled());
    timer.ChangeTo(75);
    EXPECT_EQ(label.Text(), "Ends in 01:15");
    // The prefix given to Init is kept and gets the first colour, the time the second.
    timer.ChangeTo(90, true, "#000000", "#EB1F26");
    EXPECT_EQ(label.Text(), "<color=#000000>Ends in </color><color=#EB1F26>01:30</color>");
    timer.ChangeTo(30, true, "#000000", "#FFFFFF");
    EXPECT_EQ(label.Text(), "<color=#000000>Ends in </color><color=#FFFFFF>00:30</color>");
}

TEST_F(UiTimerTest, EachModeHasItsTimeText) {
    struct Case {
        ETimerMode mode;
        float secs;
        const char* text;
    };
    const Case cases[] = {
        {ETimerMode::Dynamic, 3599, "59:59"},      {ETimerMode::Dynamic, 3600, "01:00:00"},
        {ETimerMode::Full, 65, "00:01:05"},        {ETimerMode::HoursMins, 3 * 3600 + 125, "03:02"},
        {ETimerMode::MisSecs, 3 * 3600 + 5, "180:05"},
    };
    timer.Init(false, "");
    // The mode is read at each Set, so one timer can go through all cases. 3599 and 3600 are the
    // two sides of the Dynamic switch to hours; HoursMins drops the 5 left-over seconds of
    // 3:02:05, and MisSecs lets the minutes run past 59.
    for (const Case& c : cases) {
        timer._timerMode = c.mode;
        timer.Set(c.secs);
        EXPECT_EQ(label.Text(), c.text) << c.secs;
    }
    timer._timerMode = static_cast<ETimerMode>(4);
    // A mode value outside the four throws and does not fall back to another format.
    EXPECT_THROW(timer.Set(1), std::out_of_range);
}

}  // namespace
}  // namespace tapcast::ui::test
