/*
 * Drives the debug console without a screen: building it, its tabs and action buttons, hot keys
 * and the open window flag. Init has to come first, since it makes the two built-in tabs and lets
 * action tabs be added. An action can then run from its button or from a hot key that Update finds
 * in the frame's input. All tabs register their keys with one handler, so a key is unique across
 * the whole console.
 */
#include "framework/console/PlixConsole.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Input.h"

namespace plix {
namespace {

using tapcast::platform::scene::Input;

// Gives each test a console that is already initialised, so the tabs a test adds start at index 2,
// after Logs and Notifications. Tests that need the state before Init build their own console
// instead.
struct Console : ::testing::Test {
    Console() { console.Init(); }

    // One frame of input with these keys pressed.
    void Frame(std::initializer_list<const char*> keys = {}) {
        for (const char* key : keys) input.PressKey(key);
        // The order matters: keys are pressed before BeginFrame opens the frame, and Update reads
        // the input last. Updating earlier would look at the previous frame's keys.
        input.BeginFrame();
        console.Update(input);
    }

    PlixConsole console;
    Input input;
    std::vector<std::string> calls;
};

TEST(ConsoleBuild, OnlyAQaBuildCreatesAConsole) {
    EXPECT_EQ(PlixConsole::CreateIfQa(false), nullptr);
    const auto qa = PlixConsole::CreateIfQa(true);
    ASSERT_NE(qa, nullptr);
    // The factory only constructs the console; the caller still has to call Init, and until then
    // there are no tabs.
    EXPECT_FALSE(qa->IsInited());
    EXPECT_EQ(qa->Tabs().TabCount(), 0u);
}

TEST(ConsoleBuild, ActionPagesNeedInit) {
    PlixConsole console;
    // Adding an action tab before Init is refused with a logic_error rather than queued for later.
    EXPECT_THROW(console.AddTab("Actions"), std::logic_error);
    int inited = 0;
    console.EvInited.Subscribe([&] { ++inited; });
    console.Init();
    console.Init();
    EXPECT_EQ(inited, 1);
    ASSERT_EQ(console.Tabs().TabCount(), 2u) << "a second Init adds no tabs";
    EXPECT_EQ(console.Tabs().TabAt(0).Name, "Logs");
    EXPECT_EQ(console.Tabs().TabAt(0).Page, &console.TabLogs());
    EXPECT_EQ(console.Tabs().TabAt(1).Name, "Notifications");
    EXPECT_EQ(console.Tabs().TabAt(1).Page, &console.TabNotifications());
}

TEST_F(Console, TabButtonsShowOnePageAtATime) {
    PlixConsoleTab& actions = console.AddTab("Actions");
    PlixConsoleTab& race = console.AddTab("Race");
    EXPECT_EQ(actions.CellSize(), console.Settings().ActionButtonSize);
    ASSERT_EQ(console.Tabs().TabCount(), 4u);
    EXPECT_EQ(console.Tabs().TabAt(3).Page, &race);

    // Listed in tab order, so the index pressed is also the index of the page expected to be
    // active. Each click is checked against all four pages, which catches a previous page left
    // showing.
    const std::vector<const PlixConsolePage*> pages = {&console.TabLogs(), &console.TabNotifications(), &actions, &race};
    for (std::size_t pressed = 0; pressed < pages.size(); ++pressed) {
        console.Tabs().Click(pressed);
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i]->IsActive(), i == pressed) << "pressed " << pressed << ", page " << i;
    }
}

TEST_F(Console, ActionsAreLabelledNamedAndChained) {
    PlixConsoleTab& tab = console.AddTab("Actions");
    // AddAction returns the tab itself, which is what makes the chain work; the address check
    // below would fail if it returned a copy.
    PlixConsoleTab& same = tab.AddAction("Next area", "A", [&] { calls.push_back("next"); })
                               .AddAction("Restart", [&] { calls.push_back("restart"); })
                               .AddAction("Nothing", nullptr);
    EXPECT_EQ(&same, &tab);
    struct Case {
        std::size_t index;
        const char* label;
        const char* object;
    };
    // A hot key adds a second line to the label but leaves the object name alone, which is built
    // from the action's name only.
    for (const Case& c : {Case{0, "Next area\n[A]", "plix_console_action_Next area"},
                          Case{1, "Restart", "plix_console_action_Restart"},
                          Case{2, "Nothing", "plix_console_action_Nothing"}}) {
        EXPECT_EQ(tab.ActionAt(c.index).Label(), c.label);
        EXPECT_EQ(tab.ActionAt(c.index).ObjectName(), c.object);
    }
    tab.Click(1);
    tab.Click(0);
    tab.Click(2);  // no action: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "next"}));
}

TEST_F(Console, HotKeysRunTheirActionsOnTheFrameTheKeyGoesDown) {
    console.AddTab("Actions")
        .AddAction("Purchase all stuffs tier", "T", [&] { calls.push_back("T"); })
        .AddAction("Next area", "A", [&] { calls.push_back("A"); });
    Frame({"A", "T"});
    EXPECT_EQ(calls, (std::vector<std::string>{"T", "A"})) << "registration order, not press order";
    calls.clear();
    // SetKey holds the key down over both frames, unlike the keys handed to Frame, so the second
    // frame sees A still down but not newly pressed.
    input.SetKey("A", true);
    Frame();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"})) << "a held key fires once";
    calls.clear();
    input.SetKey("A", false);
    Frame({"Q"});
    EXPECT_EQ(calls, std::vector<std::string>{}) << "Q has no action";
}

TEST_F(Console, ASecondActionOnAHotKeyThrowsAfterItsButtonIsMade) {
    PlixConsoleTab& tab = console.AddTab("Actions");
    tab.AddAction("Next area", "A", [&] { calls.push_back("first"); });
    std::size_t buttonsAnnounced = 0;
    // Subscribed after the first action, so the counter sees just the two refused attempts.
    tab.EvActionAdded.Subscribe([&](std::size_t) { ++buttonsAnnounced; });
    // The lower case "a" collides with "A", so keys are compared without regard to case, while the
    // message repeats the key as the caller wrote it.
    for (const char* key : {"A", "a"}) {
        try {
            tab.AddAction("Again", key, [&] { calls.push_back("second"); });
            ADD_FAILURE() << "no throw for " << key;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("hot key ") + key + " already exists");
        }
    }
    EXPECT_EQ(buttonsAnnounced, 2u);
    // One good action plus two refused ones: the button is added before the key is registered, and
    // the throw does not take it back. The handler still holds a single key, bound to the first
    // action.
    EXPECT_EQ(tab.ActionCount(), 3u);
    EXPECT_EQ(console.HotKeys().Count(), 1u);
    Frame({"A"});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // The same key on another page collides too: there is one handler.
    EXPECT_THROW(console.AddTab("Race").AddAction("Race Win", "A", nullptr), std::logic_error);
}

TEST_F(Console, AHotKeyAddedByAnActionWaitsForTheNextFrame) {
    PlixConsoleTab& tab = console.AddTab("Actions");
    // N may go down only once in this test: a second run would register W again and throw.
    tab.AddAction("Adds", "N", [&] {
        calls.push_back("N");
        tab.AddAction("Added", "W", [&] { calls.push_back("W"); });
    });
    // W is already down in the frame that registers it. The new key must not join the pass that is
    // under way, so only N runs.
    Frame({"N", "W"});
    EXPECT_EQ(calls, std::vector<std::string>{"N"});
    Frame();  // W goes up
    Frame({"W"});
    EXPECT_EQ(calls, (std::vector<std::string>{"N", "W"}));
}

TEST(ConsoleHotKeys, NothingRunsBeforeInit) {
    PlixConsole console;
    int runs = 0;
    // Registering a key works before Init; it is Update that runs nothing until the console is
    // initialised.
    console.HotKeys().RegisterHotKey("T", [&] { ++runs; });
    Input input;
    input.PressKey("T");
    input.BeginFrame();
    console.Update(input);
    EXPECT_EQ(runs, 0);
}

TEST(ConsoleWindow, TheOpenButtonToggles) {
    PlixConsole console;
    std::vector<bool> seen;
    console.EvWindowChanged.Subscribe([&](bool open) { seen.push_back(open); });
    console.ToggleWindow();
    console.ToggleWindow();
    // The window is already closed by the second toggle, so this call changes nothing and raises
    // no event: two entries are seen, not three.
    console.SetWindowOpen(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace plix
