// The QA set-up over the debug console in a scene: its pages, buttons and hot keys, what the
// actions add to the game context (and that the competition's, not in the game yet, say so), the
// notifications page's hooks, the fps counter and the area progress readout.

#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/qa/QaSetup.h"
#include "features/race/Commands/RaceForceFinish.h"
#include "features/race/Commands/RaceForceSkipCooldown.h"
#include "features/race/Services/RaceService.h"
#include "game/shell/models/ModelRace.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/streamer-competition/Commands/CompetitionForceFinishCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceSkipCooldownCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "ui/icons/IconTappedEvent.h"

#include "features/game-restart/Commands/GameRestartCmd.h"
#include "features/narrative/Commands/QaNarrativeSkipCmd.h"
#include "features/subscribers/Commands/SubsForceStageCompleteCmd.h"
#include "ui/icons/IconTappedEvent.h"
#include "features/qa/QAFpsCounter.h"
#include "features/qa/QaAreaProgress.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IPlixContext.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/time/TimeService.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
// Before the log capture, whose shell::testing would hide tapcast::testing inside it.
#include "tests/shell/ServicesTestSupport.h"
// (keep after)
#include "tests/shell/HelpersLogCapture.h"
#include "ui/console/UiConsoleBuilder.h"

namespace tapcast::features {
namespace {

using plix::PlixConsoleNotificationData;
using plix::PlixConsoleNotificationList;

// Stands for the game's notification service: the QA list operations only.
class FakeNotificationService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NotificationService";

    // Replaces the list with one new entry and returns a reference to the member, so a test can
    // compare the page's rows with the service's own entries.
    const PlixConsoleNotificationList& GenerateQaConsoleNotifications() {
        list = {std::make_shared<PlixConsoleNotificationData>("gift", true, 30, 5, 1, 10, "Gift ready")};
        return list;
    }
    // Keeps a copy of the rows it was handed, so a test can compare them with the generated list
    // after the call.
    void UpdateQaNotifications(const PlixConsoleNotificationList& rows) { updated = rows; }
    // Counts its calls as well as emptying the list, since an empty list alone could also mean
    // that nothing was ever generated.
    void ClearQaNotifications() { list.clear(); ++clears; }

    PlixConsoleNotificationList list;
    PlixConsoleNotificationList updated;
    int clears = 0;

protected:
    void InitImpl(shell::ConfigsContext&, shell::ModelsContext&, shell::ServicesContext&) override {}
};

// Owns the signals that the QA actions add to, so the tests read them directly. Switching the
// active group does nothing, as no systems run here.
class TestPlix final : public shell::IPlixContext {
public:
    plix::PlixSignalsContext& Signals() override { return signals; }
    void SwitchActiveGroup(shell::ESystemsGroupId) override {}
    plix::PlixSignalsContext signals;
};

// Each frame lasts exactly 1/60 s of simulated time, whatever the machine's speed. The fps
// counter's expected text of 60 depends on it.
platform::FrameHostSettings Sim() {
    platform::FrameHostSettings s;
    s.simulatedDelta = 1.0 / 60.0;
    return s;
}

// A scene with real shell services, the race service and a fake notification service. A test calls
// Console() first and then Qa().Setup(), because Setup looks for the debug console in the scene
// and only logs an error without one. Members are built in the order declared and destroyed in
// reverse: the scene needs the host, and the services need the contexts and the registry.
class QaSetupTest : public ::testing::Test {
protected:
    QaSetupTest() : host(Sim()), scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
        // Services are registered before the ServicesContext is built from the registry below, the
        // fakes and the race service included.
        shell::RegisterShellServices(registry);
        registry.Register<FakeNotificationService>();
        registry.Register<RaceService>();
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(),
                                                            contexts.Models());
        // The context takes plain pointers to members of the fixture, which keeps the ownership.
        context.services = services.get();
        context.plix = &plix;
    }

    // Throws on a null console instead of dereferencing it, so a test that can't get one fails
    // with a readable message.
    ui::UiConsole& Console() {
        ui::UiConsole* console = ui::UiConsoleBuilder::Build(scene, true);
        if (console == nullptr) throw std::logic_error("no console in a QA build");
        return *console;
    }
    // The lookup reads the found member each time it is called, so a test can take the game
    // context away by setting it to null. Each call creates another object with its own QaSetup,
    // so a test calls this once.
    QaSetup& Qa() {
        return scene.CreateObject("qa").AddComponent<QaSetup>([this] { return found; },
                                                              QaNotificationsHooks::Of<FakeNotificationService>());
    }
    // Finds a page by its tab name. The cast to a reference throws std::bad_cast when the page is
    // not one of action buttons, so a wrong name or a wrong kind ends the test instead of giving a
    // null.
    const plix::PlixConsoleTab& Page(ui::UiConsole& console, std::string_view name) {
        const plix::PlixConsoleTabsHolder& tabs = console.Console().Tabs();
        for (std::size_t i = 0; i < tabs.TabCount(); ++i)
            if (tabs.TabAt(i).Name == name) return dynamic_cast<const plix::PlixConsoleTab&>(*tabs.TabAt(i).Page);
        throw std::logic_error("no page " + std::string(name));
    }
    // Runs the first button with this name on the page. The name is compared without the hot key,
    // which the action keeps apart: a test clicks "Offline 1 hour", not "Offline 1 hour [Q]". A
    // name that isn't found throws, so a renamed button can't make a test pass without doing
    // anything.
    void Click(ui::UiConsole& console, std::string_view page, std::string_view label) {
        const plix::PlixConsoleTab& tab = Page(console, page);
        for (std::size_t i = 0; i < tab.ActionCount(); ++i)
            if (tab.ActionAt(i).Name == label) return tab.Click(i);
        throw std::logic_error("no button " + std::string(label));
    }
    // Lists the seconds of the offline events still held in the signals, in the order they come
    // out. Reading them does not remove them.
    std::vector<float> OfflineEvents() {
        std::vector<float> secs;
        for (const auto& e : plix.signals.Get<shell::OfflineTimePassedEvent>()) secs.push_back(e.Secs);
        return secs;
    }

    // Declared first, so it is destroyed last and is still there while the scene and the services
    // go down.
    shell::testing::LogCapture log;
    platform::ConsoleRecorder engineConsole;
    platform::FrameHost host;
    platform::scene::Scene scene;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    TestPlix plix;
    testing::TestContextForSystems context;
    // What the QA set-up gets when it asks for the game context. Null stands for a game that has
    // none yet.
    shell::IContextForSystems* found = &context;
};

TEST_F(QaSetupTest, AddsTheFivePagesWithTheirButtonsInOrderAndTheFiveHotKeys) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    ASSERT_TRUE(console.IsInited());

    std::vector<std::string> tabs;
    for (std::size_t i = 0; i < console.Console().Tabs().TabCount(); ++i) tabs.push_back(console.Console().Tabs().TabAt(i).Name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Logs", "Notifications", "Actions", "Add Time", "Offers", "Race",
                                              "StreamerCompetition", "Autoplay"}));

    // Writes each button as its name, followed by its hot key in brackets if it has one. The hot
    // keys are T, A, N, Q and W. A bracket such as [1h] on the time page is part of the name
    // itself, which is why a test clicks that button with the bracket included.
    const auto buttons = [&](std::string_view page) {
        std::vector<std::string> labels;
        const plix::PlixConsoleTab& tab = Page(console, page);
        for (std::size_t i = 0; i < tab.ActionCount(); ++i) {
            const plix::PlixConsoleAction& action = tab.ActionAt(i);
            labels.push_back(action.HotKey.empty() ? action.Name : action.Name + " [" + action.HotKey + "]");
        }
        return labels;
    };
    EXPECT_EQ(buttons("Actions"),
              (std::vector<std::string>{"+Money [0.01]", "+Money [0.05]", "+Money [0.1]", "+Money [0.2]", "+Money [0.5]",
                                        "Purchase all stuffs once", "Purchase all stuffs tier [T]", "Next area [A]",
                                        "Skip going narrative [N]", "Offline 1 hour [Q]", "Offline 24 hours [W]",
                                        "Subs Force Stage Complete", "Restart"}));
    EXPECT_EQ(buttons("Add Time"), (std::vector<std::string>{"Add Game Delta 60 sec", "Add Game Delta 3600 sec [1h]",
                                                             "Add Game Delta 43200 sec [12h]",
                                                             "Add Game Delta 86400 sec [24h]"}));
    EXPECT_EQ(buttons("Offers"),
              (std::vector<std::string>{"Show progressive gold offer", "Show supply for ad offer", "Show gift offer"}));
    EXPECT_EQ(buttons("Race"), (std::vector<std::string>{"Race Win", "Race Lose", "Race Finish", "Race Skip Cooldown"}));
    EXPECT_EQ(buttons("StreamerCompetition"),
              (std::vector<std::string>{"IconTapped", "ForceStart", "ForceEnd", "SkipCooldown"}));
    EXPECT_EQ(buttons("Autoplay"), (std::vector<std::string>{"Run", "Stop"}));
}

// A key press takes effect while frames run, so the host is stepped after each one. The second
// check expects both events, 3600 and then 86400, because the fixture doesn't clear the signals
// between the presses. A key that fired again on a later frame would show up as an extra entry.
TEST_F(QaSetupTest, OfflineHotKeysAddOneOfflineTimeEventEach) {
    Console();
    Qa().Setup();
    scene.GetInput().PressKey("Q");
    host.StepFrames(2);
    EXPECT_EQ(OfflineEvents(), (std::vector<float>{3600}));
    scene.GetInput().PressKey("W");
    host.StepFrames(2);
    EXPECT_EQ(OfflineEvents(), (std::vector<float>{3600, 86400}));
}

// One click has two effects: game time moves on and the subscriber stage is asked to complete. The
// clock can be compared with exactly 3600 because no frame has been stepped that could add time of
// its own.
TEST_F(QaSetupTest, AddGameDeltaCompletesTheSubscriberStageAndAdvancesGameTime) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    Click(console, "Add Time", "Add Game Delta 3600 sec [1h]");
    EXPECT_DOUBLE_EQ(services->Get<shell::TimeService>().GameSecsFromGameStart(), 3600);
    EXPECT_EQ(plix.signals.Get<SubsForceStageCompleteCmd>().Count(), 1);
}

// Each row clicks one button and then asks its predicate whether the expected signal was added
// exactly once.
TEST_F(QaSetupTest, SignalActionsAddWhatTheirWidgetsWould) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    struct Case {
        const char* page;
        const char* label;
        std::function<bool(plix::PlixSignalsContext&)> added;
    };
    const Case cases[] = {
        {"Actions", "Skip going narrative", [](plix::PlixSignalsContext& s) { return s.Get<QaNarrativeSkipCmd>().Count() == 1; }},
        {"Actions", "Subs Force Stage Complete",
         [](plix::PlixSignalsContext& s) { return s.Get<SubsForceStageCompleteCmd>().Count() == 1; }},
        {"Offers", "Show progressive gold offer",
         [](plix::PlixSignalsContext& s) {
             // The count is tested first, so GetAny is reached only when exactly one signal is
             // there to read.
             auto& created = s.Get<ShortOfferCreateCmd>();
             return created.Count() == 1 && created.GetAny().Id == shell::EOfferId::AdGoldProgressive &&
                    created.GetAny().Duration == 20;
         }},
        {"Offers", "Show gift offer",
         [](plix::PlixSignalsContext& s) {
             auto& tapped = s.Get<ui::IconTappedEvent>();
             return tapped.Count() == 1 && tapped.GetAny().Id == shell::EIconId::Gift;
         }},
    };
    for (const Case& c : cases) {
        // Adds the button's label to a failure message, as all the rows share the same check.
        SCOPED_TRACE(c.label);
        Click(console, c.page, c.label);
        EXPECT_TRUE(c.added(plix.signals));
        // Empties the signals, so each row starts with none and counts only its own click.
        plix.signals.OnFrameEnd();
    }
}

// No competition is set up in the model, so the four buttons have to add their signals without
// looking at its state. The clicks all come before the checks, which is fine because each adds a
// different type of signal.
TEST_F(QaSetupTest, TheCompetitionActionsAddTheirSignalInAnyState) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    Click(console, "StreamerCompetition", "IconTapped");
    Click(console, "StreamerCompetition", "ForceStart");
    Click(console, "StreamerCompetition", "ForceEnd");
    Click(console, "StreamerCompetition", "SkipCooldown");
    auto& tapped = plix.signals.Get<ui::IconTappedEvent>();
    ASSERT_EQ(tapped.Count(), 1);
    // The gift offer button adds the same event type, so the icon's Id is what tells the two
    // apart.
    EXPECT_EQ(tapped.GetAny().Id, shell::EIconId::StreamerCompetition);
    EXPECT_EQ(plix.signals.Get<CreateFirstCompetitionCmd>().Count(), 1);
    EXPECT_EQ(plix.signals.Get<CompetitionForceFinishCmd>().Count(), 1);
    EXPECT_EQ(plix.signals.Get<CompetitionForceSkipCooldownCmd>().Count(), 1);
}

TEST_F(QaSetupTest, RestartAsksForTheGameRestart) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    Click(console, "Actions", "Restart");
    // The button only asks for the restart by signal; the test goes on in the same scene. The
    // comparison below takes the whole list of engine log texts, so a second log message would
    // fail it as well as a missing one.
    EXPECT_EQ(plix.signals.Get<GameRestartCmd>().Count(), 1);
    EXPECT_EQ(engineConsole.Texts(platform::ConsoleKind::Log),
              (std::vector<std::string>{std::string(QaSetup::RESTART_LOG)}));
}

TEST_F(QaSetupTest, TheSupplyOfferButtonOpensTheSupplyOfferForTwentySeconds) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    Click(console, "Offers", "Show supply for ad offer");
    auto& created = plix.signals.Get<ShortOfferCreateCmd>();
    // ASSERT stops the test here if the signal is missing, before GetAny would read from an empty
    // pool.
    ASSERT_EQ(created.Count(), 1);
    EXPECT_EQ(created.GetAny().Id, shell::EOfferId::AdSupply);
    EXPECT_FLOAT_EQ(created.GetAny().Duration, 20);
}

// Each row puts the race in one state, clicks one button and checks the counts and the commands. A
// win lifts the player to 30, above both the bot's 12 and its planned 20. A loss lifts the bot to
// 14, above the player's 4. A plain finish leaves both counts alone. The last two rows click in
// the wrong state and expect no change and no command.
TEST_F(QaSetupTest, TheRaceActionsActOnlyInTheirOwnStateAndDecideTheRaceAtOnce) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    auto& race = services->Get<RaceService>();
    shell::ModelRace& model = *contexts.Models().Game->ModelRace;
    struct Case {
        const char* label;
        shell::ERaceState state;
        int player, bot;        // after the action
        int finishes, skips;    // commands added
    };
    const Case cases[] = {
        {"Race Win", shell::ERaceState::ActiveRace, 30, 12, 1, 0},
        {"Race Lose", shell::ERaceState::ActiveRace, 4, 14, 1, 0},
        {"Race Finish", shell::ERaceState::ActiveRace, 4, 12, 1, 0},
        {"Race Skip Cooldown", shell::ERaceState::Cooldown, 4, 12, 0, 1},
        {"Race Win", shell::ERaceState::Win, 4, 12, 0, 0},
        {"Race Skip Cooldown", shell::ERaceState::ActiveRace, 4, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The model is set anew for each row, since an earlier win or loss has changed the counts.
        // The test writes to the model but reads through the service, which shows that both look
        // at the same race.
        model.State = c.state;
        model.TotalBotUpgrades = 20;
        model.PlayerUpgrades = 4;
        model.BotUpgrades = 12;
        Click(console, "Race", c.label);
        EXPECT_EQ(race.GetPlayerUpgrades(), c.player);
        EXPECT_EQ(race.GetBotUpgrades(), c.bot);
        EXPECT_EQ(plix.signals.Get<RaceForceFinish>().Count(), c.finishes);
        EXPECT_EQ(plix.signals.Get<RaceForceSkipCooldown>().Count(), c.skips);
        // Without this the commands would pile up, and the second row would find 2 finishes where
        // it expects 1.
        plix.signals.OnFrameEnd();
    }
}

// Follows the page's three operations in the order a tester would use them: generate the rows,
// send them back as an update, then clear them. Each has to reach the fake through the hooks given
// in Qa().
TEST_F(QaSetupTest, TheNotificationsPageGoesThroughTheNotificationService) {
    ui::UiConsole& console = Console();
    Qa().Setup();
    auto& service = services->Get<FakeNotificationService>();
    plix::PlixConsoleTabNotifications& page = console.TabNotifications();

    page.Generate();
    ASSERT_EQ(page.RowCount(), 1u);
    // Compares shared pointers, not contents, so a page that copied the entry would fail even with
    // equal values.
    EXPECT_EQ(page.RowsData()[0], service.list[0]) << "the rows share the service's entries";
    page.ForceUpdate();
    EXPECT_EQ(service.updated, service.list);
    page.Clear();
    EXPECT_EQ(service.clears, 1);
    EXPECT_TRUE(service.list.empty());
}

TEST_F(QaSetupTest, WithoutAGameContextOrAConsoleNothingBreaks) {
    ui::UiConsole& console = Console();
    // Set before Setup, so the set-up itself also runs without a game context. The pages and
    // buttons must still be there, as the click below throws on a missing one.
    found = nullptr;
    Qa().Setup();
    Click(console, "Actions", "Offline 1 hour");
    console.TabNotifications().Generate();
    // With no context there is no service to ask, so the page stays empty instead of failing.
    EXPECT_EQ(console.TabNotifications().RowCount(), 0u);
    // Looks for the exact line anywhere in the log, so other lines may stand around it.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Warning|DM_LOG:: Debug|QaSetup: SkipTimeOffline -> no game context"),
              log.lines.end());

    // A scene without a console (a build that is not for QA) only logs.
    platform::FrameHost otherHost(Sim());
    platform::scene::Scene other(otherHost);
    // This set-up does have a game context, so the missing console is the only thing that can stop
    // it. Its hooks are empty, which shows that they aren't needed to get that far.
    QaSetup& qa = other.CreateObject("qa").AddComponent<QaSetup>([this] { return &context; }, QaNotificationsHooks{});
    // Drops the lines logged so far, because the check below compares the whole log with a single
    // line.
    log.lines.clear();
    EXPECT_NO_THROW(qa.Setup());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Error|DM_LOG:: Debug|QaSetup: Setup -> no debug console in the scene"}));
}

TEST_F(QaSetupTest, TheFpsCounterIsActivatedAndShowsItsFirstTextAtTheSixtiethFrame) {
    Console();
    platform::scene::SceneObject& object = scene.CreateUiObject("fps");
    auto& label = object.AddComponent<platform::scene::Label>();
    label.SetText("-");
    object.AddComponent<QAFpsCounter>(&label);
    // Switched off before Setup, so the active state checked below can only come from Setup
    // finding the counter and turning it on.
    object.SetActive(false);
    Qa().Setup();
    EXPECT_TRUE(object.ActiveSelf());

    // The text stays as it was for 59 frames; the counter writes only once it has a full set of 60
    // durations.
    host.StepFrames(59);
    EXPECT_EQ(label.Text(), "-");
    host.StepFrames(1);
    EXPECT_EQ(label.Text(), "60 <color=red>0%</color>");

    // The area progress readout writes its text whether it is shown or not.
    platform::scene::SceneObject& panel = scene.CreateUiObject("progress");
    auto& progressText = panel.AddComponent<platform::scene::Label>();
    auto& progress = panel.AddComponent<QaAreaProgress>(&progressText);
    // An inactive panel must not keep SetProgress from writing its label, so the text is right
    // when the panel is shown later.
    panel.SetActive(false);
    progress.SetProgress(0.25f);
    EXPECT_EQ(progressText.Text(), "0.250000");
}

// Calls Format directly with chosen durations, so no frames have to be stepped. The first number
// is a mean frame rate and the second is the share of slow frames.
TEST(QaReadouts, FpsTextAndAreaProgressText) {
    std::array<float, QAFpsCounter::kFrames> durations{};
    durations.fill(1.0f / 60.0f);
    EXPECT_EQ(QAFpsCounter::Format(durations), "60 <color=red>0%</color>");
    // Half the frames run at 60 and half at 30, so the mean of the rates is (30 x 60 + 30 x 30) /
    // 60 = 45. Dividing 60 frames by their total of 1.5 s would give 40 instead. The 30 slow
    // frames out of 60 make 50%.
    std::fill(durations.begin() + 30, durations.end(), 1.0f / 30.0f);
    EXPECT_EQ(QAFpsCounter::Format(durations), "45 <color=red>50%</color>");
    durations.fill(1.0f / 60.0f);
    // The mean rate is (59 x 60 + 54) / 60 = 59.9, which is shown as 60.
    durations[0] = 1.0f / 54.0f;  // one slow frame: 1.67 % rounds to 2
    EXPECT_EQ(QAFpsCounter::Format(durations), "60 <color=red>2%</color>");

    EXPECT_EQ(QaAreaProgress::Format(1.0f), "1.000000");
    EXPECT_EQ(QaAreaProgress::Format(0.5f), "0.500000");
    // Six decimals, rounded rather than cut off: the seventh digit, 7, lifts the last one from 6
    // to 7.
    EXPECT_EQ(QaAreaProgress::Format(0.1234567f), "0.123457");
    EXPECT_EQ(QaAreaProgress::Format(0.0f), "0.000000");
}

}  // namespace
}  // namespace tapcast::features
