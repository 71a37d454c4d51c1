/*
 * Builds the QA console into a real scene and works it as a tester would, through its buttons, hot
 * keys and text fields. The fixture sets up a simulated host, a scene and a fresh logger; each
 * test then builds the console, initialises it and finds its objects by path. Clicks act at once,
 * while hot keys and the log page need the host to step frames. What the console shows is read
 * back from the scene's labels and active flags, and what it does from callbacks that the tests
 * pass in.
 */
#include "ui/console/UiConsoleBuilder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {
namespace {

using namespace platform::scene;
using plix::PlixConsoleNotificationData;
using plix::PlixConsoleNotificationList;

// A fixed step keeps the frames independent of real time.
platform::FrameHostSettings Sim() {
    platform::FrameHostSettings s;
    s.simulatedDelta = 0.02;
    return s;
}

struct ConsoleScene : ::testing::Test {
    ConsoleScene() : host(Sim()), scene(host) {
        // The host and the scene become current, and the logger starts afresh, before any test
        // builds a console.
        host.MakeCurrent();
        scene.MakeCurrent();
        plix::PlixLogger::Init({});
    }
    // The body runs before the members are destroyed, so the logger is started afresh while the
    // scene still exists.
    ~ConsoleScene() override { plix::PlixLogger::Init({}); }

    UiConsole& Qa() {
        UiConsole* console = UiConsoleBuilder::Build(scene, true);
        // Throwing fails the test with a clear message, where a null console would crash it later.
        if (console == nullptr) throw std::logic_error("no console in a QA build");
        return *console;
    }
    // The path starts below the console's own object, with names separated by slashes. Inactive
    // objects are found too, which the tests rely on while the window is closed.
    SceneObject& At(const UiConsole& console, const char* path) const {
        SceneObject* o = console.Owner().FindChild(path);
        if (o == nullptr) throw std::logic_error(std::string("no object ") + path);
        return *o;
    }
    static std::string LabelOf(const SceneObject& button) { return button.FindChild("label")->GetComponent<Label>()->Text(); }
    // Calls the button's handlers directly instead of sending pointer input, so it also works on
    // buttons inside the closed window.
    static void Click(const SceneObject& object) { object.GetComponent<Button>()->OnClick().Invoke(); }
    // The active children's names (templates stay inactive).
    static std::vector<std::string> Shown(const SceneObject& parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i).ActiveSelf()) names.push_back(parent.Child(i).Name());
        return names;
    }

    // Declared first, so it exists before the host and the scene and outlives both.
    platform::ConsoleRecorder recorder;
    platform::FrameHost host;
    Scene scene;
    // Filled by the action callbacks, so it gives both which ones ran and in what order.
    std::vector<std::string> calls;
};

TEST_F(ConsoleScene, ANonQaBuildCreatesNothing) {
    EXPECT_EQ(UiConsoleBuilder::Build(scene, false), nullptr);
    // Counting the objects shows that nothing is left behind, which the null result alone would
    // not.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.FindComponent<UiConsole>(), nullptr);
}

TEST_F(ConsoleScene, HiddenUntilInitThenTheOpenButtonTogglesTheWindow) {
    UiConsole& console = Qa();
    EXPECT_EQ(scene.FindComponent<UiConsole>(), &console) << "the QA set-up finds it among inactive objects";
    EXPECT_FALSE(console.Owner().ActiveSelf());
    console.Init();
    EXPECT_TRUE(console.Owner().ActiveInHierarchy());
    SceneObject& window = At(console, "window");
    EXPECT_FALSE(window.ActiveSelf()) << "closed, as the scene has it";
    EXPECT_EQ(window.GetComponent<Image>()->GetColor(), (Color{0, 0, 0, 0.8f}));
    Click(At(console, "open_button"));
    EXPECT_TRUE(window.ActiveSelf());
    Click(At(console, "open_button"));
    EXPECT_FALSE(window.ActiveSelf());
}

TEST_F(ConsoleScene, TabButtonsSwitchPages) {
    UiConsole& console = Qa();
    console.Init();
    console.AddTab("Actions");
    SceneObject& tabs = At(console, "window/tabs");
    // The two built-in tabs come first and an added tab follows them. The template button is
    // inactive and so not listed.
    EXPECT_EQ(Shown(tabs), (std::vector<std::string>{"plix_console_tab_button_Logs", "plix_console_tab_button_Notifications",
                                                     "plix_console_tab_button_Actions"}));
    EXPECT_EQ(LabelOf(*tabs.FindChild("plix_console_tab_button_Actions")), "Actions");
    SceneObject& pages = At(console, "window/pages");
    SceneObject* actions = pages.FindChild("plix_console_tab_Actions");
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->FindChild("buttons")->GetComponent<GridLayoutGroup>()->cellSize, (Vector2{200, 100}));
    // Adding a tab does not switch to it; the page changes only with a press.
    EXPECT_EQ(Shown(pages), std::vector<std::string>{"logs"}) << "as the scene has it before a tab press";

    struct Case {
        const char* tab;
        const char* shown;
    };
    // Logs is the page already shown, so it is pressed last: each press then has to change the
    // page, and the final one has to bring the first page back.
    for (const Case& c : {Case{"plix_console_tab_button_Actions", "plix_console_tab_Actions"},
                          Case{"plix_console_tab_button_Notifications", "notifications"},
                          Case{"plix_console_tab_button_Logs", "logs"}}) {
        Click(*tabs.FindChild(c.tab));
        EXPECT_EQ(Shown(pages), std::vector<std::string>{c.shown}) << c.tab;
    }
}

TEST_F(ConsoleScene, ActionButtonsAndHotKeys) {
    UiConsole& console = Qa();
    console.Init();
    console.AddTab("Actions")
        .AddAction("Next area", "A", [&] { calls.push_back("next area"); })
        .AddAction("Restart", [&] { calls.push_back("restart"); });
    SceneObject& buttons = At(console, "window/pages/plix_console_tab_Actions/buttons");
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"plix_console_action_Next area", "plix_console_action_Restart"}));
    // The hot key is shown on a second line of the label; an action without one has just its name.
    EXPECT_EQ(LabelOf(*buttons.FindChild("plix_console_action_Next area")), "Next area\n[A]");
    EXPECT_EQ(LabelOf(*buttons.FindChild("plix_console_action_Restart")), "Restart");

    Click(*buttons.FindChild("plix_console_action_Restart"));
    scene.GetInput().PressKey("A");
    // The key press is handled as frames run, so "next area" comes after the clicked "restart".
    // Three frames with a single call show that one press fires once.
    host.StepFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "next area"})) << "the key works with the window closed";

    try {
        // The key is already taken on another tab, so hot keys are unique across the whole console
        // and not per tab. The null callback does not matter, as the call throws.
        console.AddTab("Race").AddAction("Race Win", "A", nullptr);
        ADD_FAILURE() << "a taken hot key must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "hot key A already exists");
    }
    EXPECT_NE(At(console, "window/pages/plix_console_tab_Race/buttons").FindChild("plix_console_action_Race Win"), nullptr)
        << "the button was made before the key was refused";
}

TEST_F(ConsoleScene, TheLogsPageShowsEntriesOnceAFrame) {
    UiConsole& console = Qa();
    console.Init();
    plix::PlixLogger::Warn(plix::ELogTag::Race, "bot ahead");
    plix::PlixLogger::Info(plix::ELogTag::Saves, "saved");
    const Label& text = *At(console, "window/pages/logs/text").GetComponent<Label>();
    // The window is closed: its pages do not refresh.
    host.StepFrames(1);
    EXPECT_EQ(text.Text(), "");
    // Opened through the console object and not with the open button; the next frame then fills
    // the page.
    console.Console().SetWindowOpen(true);
    host.StepFrames(1);
    EXPECT_EQ(text.FontSize(), 25);
    // The warning is yellow and the info entry white, each wrapped in its own colour tag. The
    // checks leave out the first bracket of each line, whose content this test does not fix.
    EXPECT_NE(text.Text().find("<color=#FFFF4DFF>["), std::string::npos) << text.Text();
    EXPECT_NE(text.Text().find("][Warning][DM_LOG:: Race] bot ahead</color>\n<color=#FFFFFFFF>["), std::string::npos)
        << text.Text();
    EXPECT_EQ(text.Text(), console.Console().TabLogs().Text());
    // Cleared so that only what the share press writes is looked at.
    recorder.Clear();
    Click(At(console, "window/pages/logs/share_button"));  // no log file: nothing
    EXPECT_TRUE(recorder.Texts(platform::ConsoleKind::Warning).empty());
}

// Stands in for the game's side of the notifications page: the schedule it generates, the rows it
// gets back and how often it was told to clear.
struct NotificationsHooks {
    // The entries are held by shared pointers, so a copy of the list still refers to the same
    // entries, and edits made in the rows can be seen here.
    PlixConsoleNotificationList list{
        std::make_shared<PlixConsoleNotificationData>("offline", true, 30, 3, 1, 10, "come back"),
        std::make_shared<PlixConsoleNotificationData>("relocation", false, 120, 10, 1, 10, "moved"),
    };
    PlixConsoleNotificationList updated;
    int cleared = 0;
};

TEST_F(ConsoleScene, TheNotificationsPageEditsTheGeneratedSchedule) {
    UiConsole& console = Qa();
    console.Init();
    // The callbacks below hold references to this local, so the buttons may be pressed only while
    // it lives.
    NotificationsHooks hooks;
    auto& page = console.TabNotifications();
    page.SetGenerationFunc([&] { return hooks.list; });
    page.SetForceUpdateAction([&](const PlixConsoleNotificationList& rows) { hooks.updated = rows; });
    page.SetClearScheduleAction([&] { ++hooks.cleared; });

    console.Console().SetWindowOpen(true);
    Click(At(console, "window/tabs/plix_console_tab_button_Notifications"));
    SceneObject& view = At(console, "window/pages/notifications");
    ASSERT_TRUE(view.ActiveInHierarchy());
    SceneObject& rows = *view.FindChild("rows");
    // Reads both buttons anew at each call, force update first and clear second. They are enabled
    // only while there are generated rows.
    const auto interactable = [&] {
        return std::vector<bool>{view.FindChild("force_update_button")->GetComponent<Button>()->Interactable(),
                                 view.FindChild("clear_button")->GetComponent<Button>()->Interactable()};
    };
    EXPECT_EQ(interactable(), (std::vector<bool>{false, false}));

    Click(*view.FindChild("generate_button"));
    Click(*view.FindChild("generate_button"));
    ASSERT_EQ(Shown(rows).size(), 2u) << "generating again replaces the rows";
    EXPECT_EQ(interactable(), (std::vector<bool>{true, true}));
    // Rows are numbered from 1 on screen but are children from 0. These references are good only
    // until the rows are cleared further down.
    auto& first = *rows.Child(0).GetComponent<UiConsoleNotificationRow>();
    auto& second = *rows.Child(1).GetComponent<UiConsoleNotificationRow>();
    EXPECT_EQ(first.Index()->Text(), "1");
    EXPECT_EQ(second.Index()->Text(), "2");
    EXPECT_EQ(first.Id()->Text(), "offline");
    EXPECT_TRUE(first.Activity()->IsOn());
    EXPECT_FALSE(second.Activity()->IsOn());
    EXPECT_EQ(first.Trigger()->Text(), "30");
    EXPECT_EQ(first.PriorityLabel()->Text(), "3");
    // The slider holds a fraction and not the priority itself: priority 10 stands at 1, and
    // setting 0.5 below gives 5.
    EXPECT_FLOAT_EQ(second.Priority()->Value(), 1) << "the slider starts at the priority";
    EXPECT_EQ(first.Text()->Text(), "come back");

    // Typed edits: a negative number leaves 0, letters restore the number.
    TextInput& trigger = *first.Trigger();
    // Setting the text alone does not touch the entry, which keeps 30. Activating and then
    // deactivating the field ends an edit, and only then is -5 read and raised to 0.
    trigger.SetText("-5");
    EXPECT_EQ(hooks.list[0]->TriggerInMinutes, 30) << "read when the edit ends";
    trigger.ActivateInputField();
    trigger.DeactivateInputField();
    EXPECT_EQ(trigger.Text(), "0");
    trigger.ActivateInputField();
    // Text that is not a number is dropped when the edit ends, and the field shows the entry's
    // current value again, here the 0 from the edit before.
    trigger.Type("abc");
    trigger.DeactivateInputField();
    EXPECT_EQ(trigger.Text(), "0");
    EXPECT_EQ(hooks.list[0]->TriggerInMinutes, 0);
    first.Priority()->SetValue(0.5f);
    EXPECT_EQ(first.PriorityLabel()->Text(), "5");
    second.Activity()->SetIsOn(true);
    first.Text()->SetText("edited");

    Click(*view.FindChild("force_update_button"));
    ASSERT_EQ(hooks.updated.size(), 2u);
    // Compares pointers, so the page has to return the generated entries themselves and not equal
    // copies.
    EXPECT_EQ(hooks.updated[0], hooks.list[0]) << "the same entries go back";
    // Trigger 30 became 0, priority 3 became 5 and the text changed; the other values are as
    // generated.
    EXPECT_EQ(*hooks.list[0], PlixConsoleNotificationData("offline", true, 0, 5, 1, 10, "edited"));
    EXPECT_TRUE(hooks.list[1]->Activity);

    // Clearing removes the rows, disables both buttons again and calls the hook once.
    Click(*view.FindChild("clear_button"));
    EXPECT_EQ(rows.ChildCount(), 0u);
    EXPECT_EQ(interactable(), (std::vector<bool>{false, false}));
    EXPECT_EQ(hooks.cleared, 1);
}

TEST_F(ConsoleScene, WithoutHooksTheNotificationButtonsDoNothing) {
    UiConsole& console = Qa();
    console.Init();
    SceneObject& view = At(console, "window/pages/notifications");
    // The clicks reach the handlers whether or not the buttons are enabled, so each handler has to
    // cope with a hook that was not set.
    for (const char* button : {"generate_button", "force_update_button", "clear_button"}) Click(*view.FindChild(button));
    EXPECT_EQ(view.FindChild("rows")->ChildCount(), 0u);
}

}  // namespace
}  // namespace tapcast::ui
