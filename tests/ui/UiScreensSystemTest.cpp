/*
 * Feeds show and hide commands to the screen manager frame by frame and checks which screen is
 * left shown, which events are raised and in what order the screens were called. Commands are
 * written as short strings and turned into signals before each run. Events have to be read between
 * the manager's run and the end of the frame, which clears them. The first test is a table of
 * command mixes; the fixture tests cover timing across frames, ignored shows, unknown screens and
 * several managers on one set of signals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/ScreensTestSupport.h"

namespace tapcast::ui {
namespace {

// Declared without a body, as its type is used only as a key. No screen stands behind it, so
// looking it up fails.
struct UiScreenUnknown;

// Adds a frame's commands: "sA" show A, "oA" show A only if nothing is shown, "hA" hide A.
void AddCommands(test::ScreensHarness& harness, const std::string& commands) {
    // Commands are added in the order written, which matters because the first acceptable show
    // wins. The second letter names the screen, and an empty string adds nothing.
    std::istringstream in(commands);
    for (std::string cmd; in >> cmd;) {
        if (cmd[0] == 'h')
            harness.Hide(cmd[1]);
        else
            harness.Show(cmd[1], cmd[0] == 'o');
    }
}

std::string Joined(const std::vector<std::string>& log) {
    std::string text;
    for (const std::string& line : log) text += (text.empty() ? "" : " ") + line;
    return text;
}

// Each row lists frames run one after another on the same manager, so a later frame starts with
// the screen the earlier one left.
TEST(UiScreensSystemTest, ResolutionOfTheFramesCommands) {
    struct Frame {
        std::string commands;
        std::string hidden;  // the frame's hidden events
        std::string shown;   // the frame's shown events
        char after;          // the shown screen after the run, '-' for none
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::string log;  // what the screens saw, in order
    };
    // In the last row A is shown when "sA oB sC sB" arrives: sA names the shown screen, oB wants
    // nothing shown, so both are refused; sC is taken and sB dropped. Where a hide and a show of
    // the same screen meet, the hide wins, whether or not that screen was shown.
    const std::vector<Case> cases = {
        {"the first show wins and the others are dropped",
         {{"sA sB", "", "A", 'A'}, {"", "", "", 'A'}}, "A.Show"},
        {"a show replaces the shown screen: hidden first, then shown",
         {{"sA", "", "A", 'A'}, {"sB", "A", "B", 'B'}}, "A.Show A.Hide B.Show"},
        {"showing the shown screen does nothing",
         {{"sA", "", "A", 'A'}, {"sA", "", "", 'A'}}, "A.Show"},
        {"only-if-nothing-shown waits for no screen",
         {{"oA", "", "A", 'A'}, {"oB", "", "", 'A'}, {"hA", "A", "", '-'}, {"oB", "", "B", 'B'}},
         "A.Show A.Hide B.Show"},
        {"show and hide of a hidden screen leave it hidden", {{"sA hA", "", "", '-'}}, ""},
        {"another acceptable show of that frame still counts", {{"sA hA sB", "", "B", 'B'}}, "B.Show"},
        {"show and hide of the shown screen hide it",
         {{"sA", "", "A", 'A'}, {"sA hA", "A", "", '-'}}, "A.Show A.Hide"},
        {"show and hide of the shown screen with another show: replaced once",
         {{"sA", "", "A", 'A'}, {"sA hA sB", "A", "B", 'B'}}, "A.Show A.Hide B.Show"},
        {"hide of the shown screen and a show of another: each once",
         {{"sA", "", "A", 'A'}, {"hA sB", "A", "B", 'B'}}, "A.Show A.Hide B.Show"},
        {"a hide of a screen not shown does nothing",
         {{"hA", "", "", '-'}, {"sA", "", "A", 'A'}, {"hB", "", "", 'A'}}, "A.Show"},
        {"the first hide naming the shown screen hides it once",
         {{"sA", "", "A", 'A'}, {"hB hA hA", "A", "", '-'}}, "A.Show A.Hide"},
        {"refused shows are passed over for the first acceptable one",
         {{"sA", "", "A", 'A'}, {"sA oB sC sB", "A", "C", 'C'}}, "A.Show A.Hide C.Show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each row, so no shown screen, signal or log line is carried into the
        // next.
        test::ScreensHarness harness;
        auto manager = harness.MakeManager();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            AddCommands(harness, f.commands);
            manager->Run();
            EXPECT_EQ(harness.HiddenEvents(), f.hidden) << "frame " << i;
            EXPECT_EQ(harness.ShownEvents(), f.shown) << "frame " << i;
            EXPECT_EQ(harness.Shown(), f.after) << "frame " << i;
            // Commands that were refused must be gone too; one left behind would be tried again
            // next frame and could show a screen late.
            EXPECT_TRUE(harness.signals.Get<shell::ScreenShowCmd>().IsEmpty());
            EXPECT_TRUE(harness.signals.Get<shell::ScreenHideCmd>().IsEmpty());
            // Comes after the event checks, and lets the next frame expect an empty string where
            // nothing new happened.
            harness.signals.OnFrameEnd();
        }
        // Hidden and shown events are read as separate strings, so only this log proves that the
        // old screen is hidden before the new one is shown.
        EXPECT_EQ(Joined(harness.screens.log), c.log);
    }
}

class UiScreensSystemFramesTest : public ::testing::Test {
protected:
    // The manager is made from the harness, which is therefore declared before it.
    UiScreensSystemFramesTest() : manager(harness.MakeManager()) {}

    // One frame: what runs before the manager, the manager, what runs after it.
    void Frame(const std::string& before, const std::string& after = "") {
        AddCommands(harness, before);
        manager->Run();
        // The events are copied as text because OnFrameEnd below clears them, while the tests look
        // at them after the frame.
        shownEvents = harness.ShownEvents();
        hiddenEvents = harness.HiddenEvents();
        AddCommands(harness, after);
        harness.signals.OnFrameEnd();
    }

    test::ScreensHarness harness;
    std::unique_ptr<UiScreensSystem> manager;
    std::string shownEvents;
    std::string hiddenEvents;
};

// Runs the manager directly instead of through Frame, since the event itself is needed and must be
// read before the frame ends.
TEST_F(UiScreensSystemFramesTest, TheCommandsDataReachesTheShownEvent) {
    harness.Show('B', false, 42);
    manager->Run();
    const auto& shown = harness.signals.Get<shell::ScreenShownEvent>().GetAny();
    EXPECT_EQ(shown.ScreenType, harness.screens.TypeOf('B'));
    EXPECT_EQ(shown.Data.Int, 42);
    EXPECT_TRUE(harness.screens.Screen('B').IsShown());
}

// While shows are ignored, "sA" is dropped and an excluded screen still comes through: in "sA sC"
// the first acceptable show is C. The token from the ignoring call is needed to end it.
TEST_F(UiScreensSystemFramesTest, IgnoredShowsAreDroppedUnlessExcluded) {
    shell::ScreensService& service = harness.Service();
    const int token = service.IgnoreScreenShowCmds();
    service.AddScreenExclusion(harness.screens.TypeOf('C'));

    Frame("sA");
    EXPECT_EQ(shownEvents, "");
    Frame("sA sC");
    EXPECT_EQ(shownEvents, "C");
    Frame("hC");

    service.UnIgnoreScreenShowCmds(token);
    Frame("");  // the ignored command is gone, not waiting
    EXPECT_EQ(shownEvents, "");
    Frame("sB");
    EXPECT_EQ(shownEvents, "B");
}

// A command added after the run outlives the end of the frame and is handled in the next one.
// AddNextFrame, called before a frame, stays hidden from that frame's run: B appears in the second
// Frame after it, where it replaces A.
TEST_F(UiScreensSystemFramesTest, CommandsAfterTheManagerOrForTheNextFrameCountNextFrame) {
    Frame("", "sA");  // added by a later system of the frame
    EXPECT_EQ(shownEvents, "");
    Frame("");
    EXPECT_EQ(shownEvents, "A");

    shell::ScreenShowCmd& next = harness.signals.Get<shell::ScreenShowCmd>().AddNextFrame();
    next.ScreenType = harness.screens.TypeOf('B');
    Frame("");
    EXPECT_EQ(shownEvents, "");
    Frame("");
    EXPECT_EQ(hiddenEvents, "A");
    EXPECT_EQ(shownEvents, "B");
}

TEST_F(UiScreensSystemFramesTest, AShowNamingNoScreenChangesNothingAndIsGone) {
    Frame("sA");
    // Drops the line from showing A, so the check at the end sees only calls made after this
    // point.
    harness.screens.log.clear();

    harness.signals.Get<shell::ScreenShowCmd>().Add();  // left with the null type
    Frame("");
    EXPECT_EQ(shownEvents + hiddenEvents, "");

    // The unknown show comes together with a valid hide of A. The lookup throws before anything is
    // changed, so A stays shown and no hidden event is raised, yet both commands are used up;
    // otherwise the same error would return on every run.
    harness.signals.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<UiScreenUnknown>();
    harness.Hide('A');
    EXPECT_THROW(manager->Run(), std::out_of_range);
    EXPECT_EQ(harness.Shown(), 'A');
    EXPECT_EQ(harness.HiddenEvents(), "");
    EXPECT_TRUE(harness.signals.Get<shell::ScreenShowCmd>().IsEmpty());
    EXPECT_TRUE(harness.signals.Get<shell::ScreenHideCmd>().IsEmpty());
    // Frame was not used for the run that threw, so the frame is ended by hand.
    harness.signals.OnFrameEnd();

    EXPECT_NO_THROW(Frame(""));  // thrown once, not every frame
    EXPECT_EQ(harness.screens.log, std::vector<std::string>{});
}

// The second manager hides a screen that the first one showed. The shown screen must therefore be
// kept in state both can reach, not in a member of one manager.
TEST_F(UiScreensSystemFramesTest, ManagersOfOtherGroupsShareTheShownScreen) {
    auto restartGroupManager = harness.MakeManager();
    Frame("sA");
    harness.Hide('A');
    restartGroupManager->Run();
    EXPECT_EQ(harness.HiddenEvents(), "A");
    EXPECT_EQ(harness.Shown(), '-');
}

}  // namespace
}  // namespace tapcast::ui
