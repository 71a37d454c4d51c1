/*
 * Checks the life of systems in a group, then switching between groups, then how a failing run is
 * reported. The systems write each call into a shared log, and the tests compare that log with the
 * exact expected order. A group has to be inited and then resumed before it may run, and a groups
 * context does both when a group is first activated. A switch takes effect at once or waits for
 * the start of the next Run, which then runs the group that has become active. The last test
 * drives the context through a frame host and reads the console message left by a throwing system.
 */
#include "framework/systems/PlixSystemsGroup.h"
#include "framework/systems/PlixSystemsGroupsContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/frame/RunNote.h"
#include "tests/framework/SignalTestSupport.h"

namespace systemstest {
// An enum declared this way appears in error messages by member name, such as Main. The plain enum
// below appears by number, 4 for Second.
PLIX_ENUM(ETestGroup, int32_t, Intro = 0, Main = 1, Restart = 2)
enum class EPlainGroup : int { First = 3, Second = 4 };
}  // namespace systemstest

namespace {

using plixtest::ExpectLogicError;
using systemstest::EPlainGroup;
using systemstest::ETestGroup;

// Handed to Init by reference; the tests compare its address, not its contents.
struct TestInitData : plix::IPlixSystemsInitData {
    int Marker = 42;
};

using Log = std::vector<std::string>;

// Writes "<name>.<call>" into the shared log.
class Recorder {
public:
    Recorder(std::string name, Log& log) : _name(std::move(name)), _log(&log) {}
    // The entry goes into the log shared by all recorders of a test, so calls of different systems
    // end up in one sequence.
    void Write(const char* call) const { _log->push_back(_name + "." + call); }

private:
    std::string _name;
    // Not owned: the log must outlive the recorder.
    Log* _log;
};

// Records every call; optional hooks let a test act from inside a call.
class FullSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem, public plix::IPlixResumePauseSystem {
public:
    FullSystem(std::string name, Log& log) : _rec(std::move(name), log) {}

    // The call is logged and the data pointer stored before the hook runs, so a hook that throws
    // still leaves its Init in the log.
    void Init(plix::IPlixSystemsInitData& initData) override {
        _rec.Write("Init");
        InitData = &initData;
        if (OnInit) OnInit();
    }
    void Run() override {
        _rec.Write("Run");
        if (OnRun) OnRun();
    }
    void Resume() override { _rec.Write("Resume"); }
    void Pause() override { _rec.Write("Pause"); }

    // Null until Init has been called.
    plix::IPlixSystemsInitData* InitData = nullptr;
    // An empty hook is skipped, so a test sets only the ones it needs.
    std::function<void()> OnInit;
    std::function<void()> OnRun;

private:
    Recorder _rec;
};

// Has no Init, Resume or Pause, so it shows that a group calls a system only for the interfaces it
// implements.
class RunOnlySystem final : public plix::IPlixRunSystem {
public:
    RunOnlySystem(std::string name, Log& log) : _rec(std::move(name), log) {}
    void Run() override { _rec.Write("Run"); }

private:
    Recorder _rec;
};

class InitRunSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    InitRunSystem(std::string name, Log& log) : _rec(std::move(name), log) {}
    void Init(plix::IPlixSystemsInitData&) override { _rec.Write("Init"); }
    void Run() override { _rec.Write("Run"); }

private:
    Recorder _rec;
};

// ---- one group ------------------------------------------------------------------------

TEST(SystemsGroup, StateMisuseMessages) {
    plix::PlixSystemsGroup group;
    TestInitData data;
    EXPECT_FALSE(group.IsInited());
    // A new group counts as paused as well as not inited, and the messages below show that the
    // missing init is reported first.
    EXPECT_TRUE(group.IsPaused());
    ExpectLogicError([&] { group.RunSystems(); }, "Group is not inited!");
    ExpectLogicError([&] { group.ResumeSystems(); }, "Group is not inited!");
    ExpectLogicError([&] { group.PauseSystems(); }, "Group is not inited!");

    // Init alone leaves the group paused, so running it is still refused until ResumeSystems.
    group.TryInitSystems(data);
    ExpectLogicError([&] { group.RunSystems(); }, "Group is paused!");
    ExpectLogicError([&] { group.PauseSystems(); }, "Group is already paused!");
    group.ResumeSystems();
    ExpectLogicError([&] { group.ResumeSystems(); }, "Group is not paused!");
    group.RunSystems();
    group.PauseSystems();
    EXPECT_TRUE(group.IsPaused());
}

TEST(SystemsGroup, EachListKeepsAddOrderAndInitRunsOnce) {
    Log log;
    TestInitData data;
    plix::PlixSystemsGroup group;
    FullSystem a("A", log);
    RunOnlySystem b("B", log);
    InitRunSystem c("C", log);
    // Three systems are passed by reference and D is handed over as a unique_ptr; both kinds share
    // one add order.
    group.AddSystem(a).AddSystem(b).AddSystem(std::make_unique<FullSystem>("D", log)).AddSystem(c);
    ASSERT_EQ(group.GetAllSystems().size(), 4u);
    EXPECT_EQ(group.GetAllSystems()[0], &a);
    EXPECT_EQ(group.GetAllSystems()[3], &c);

    group.TryInitSystems(data);
    // The second call does nothing, so each Init appears once in the log.
    group.TryInitSystems(data);
    group.ResumeSystems();
    group.RunSystems();
    group.PauseSystems();
    // Each phase goes through the systems in add order A, B, D, C and leaves out those without the
    // matching interface: B has only Run, and C has no Resume or Pause.
    EXPECT_EQ(log, (Log{"A.Init", "D.Init", "C.Init", "A.Resume", "D.Resume", "A.Run", "B.Run", "D.Run", "C.Run",
                        "A.Pause", "D.Pause"}));
    EXPECT_EQ(a.InitData, &data);
}

TEST(SystemsGroup, AddingAfterOrDuringInitIsRefused) {
    Log log;
    TestInitData data;
    plix::PlixSystemsGroup group;
    FullSystem a("A", log);
    RunOnlySystem late("Late", log);
    // The add is tried from inside an Init, which shows that the group already counts as inited
    // while its systems are being inited.
    a.OnInit = [&] {
        ExpectLogicError([&] { group.AddSystem(late); },
                         "Impossible to add system if systems of the group is already inited.");
    };
    group.AddSystem(a);
    group.TryInitSystems(data);
    ExpectLogicError([&] { group.AddSystem(std::make_unique<RunOnlySystem>("Later", log)); },
                     "Impossible to add system if systems of the group is already inited.");
    // Both refused adds left the list as it was.
    EXPECT_EQ(group.GetAllSystems().size(), 1u);
}

TEST(SystemsGroup, TheSameObjectIsListedOnce) {
    Log log;
    plix::PlixSystemsGroup group;
    RunOnlySystem a("A", log);
    // The repeated add is ignored without an error, and the chained call still works.
    group.AddSystem(a).AddSystem(a);
    EXPECT_EQ(group.GetAllSystems().size(), 1u);
}

TEST(SystemsGroup, AThrowingInitLeavesTheGroupInited) {
    Log log;
    TestInitData data;
    plix::PlixSystemsGroup group;
    FullSystem a("A", log);
    FullSystem b("B", log);
    a.OnInit = [] { throw std::runtime_error("init failed"); };
    group.AddSystem(a).AddSystem(b);
    EXPECT_THROW(group.TryInitSystems(data), std::runtime_error);
    // The group is marked inited before its systems are called, so the throw does not undo it.
    EXPECT_TRUE(group.IsInited());
    group.TryInitSystems(data);  // no second attempt
    // A logged its call before throwing. B gets no Init, neither now nor from the second
    // TryInitSystems.
    EXPECT_EQ(log, (Log{"A.Init"}));
}

// ---- the groups context ---------------------------------------------------------------

class SystemsContextTest : public testing::Test {
protected:
    // Registers three groups but activates none, so each test starts with an empty log.
    SystemsContextTest() {
        auto& intro = ctx.AddGroup(ETestGroup::Intro);
        intro.AddSystem(introA).AddSystem(introB);
        auto& main = ctx.AddGroup(ETestGroup::Main);
        main.AddSystem(mainA).AddSystem(mainRun);
        ctx.AddGroup(ETestGroup::Restart).AddSystem(restart);
    }

    // Hands over the log and leaves it empty, so the next check sees only later calls. The log
    // object stays the same, and the recorders' pointers to it remain valid.
    Log TakeLog() { return std::exchange(log, {}); }

    // The log and the data are declared ahead of the context and the systems, which are
    // constructed with references to them.
    Log log;
    TestInitData data;
    plix::PlixSystemsGroupsContext<ETestGroup> ctx{data};
    FullSystem introA{"IntroA", log};
    FullSystem introB{"IntroB", log};
    FullSystem mainA{"MainA", log};
    RunOnlySystem mainRun{"MainRun", log};
    FullSystem restart{"Restart", log};
};

TEST_F(SystemsContextTest, NoGroupIsActiveAtFirstAndRunDoesNothing) {
    EXPECT_FALSE(ctx.IsAnyGroupActive());
    ctx.Run();
    // Leaving a group when none is active is accepted in both modes and calls nothing.
    ctx.SwitchToNoGroup(plix::EGroupSwitchMode::SwitchNow);
    ctx.SwitchToNoGroup(plix::EGroupSwitchMode::SwitchBeforeNextRun);
    ctx.Run();
    EXPECT_TRUE(log.empty());
}

TEST_F(SystemsContextTest, FirstActivationInitsThenResumesAndLaterOnesOnlyResume) {
    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchNow);
    EXPECT_TRUE(ctx.IsAnyGroupActive());
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Intro);
    // Every system of the group is inited before the first one is resumed.
    EXPECT_EQ(TakeLog(), (Log{"IntroA.Init", "IntroB.Init", "IntroA.Resume", "IntroB.Resume"}));
    EXPECT_EQ(introA.InitData, &data);

    ctx.Run();
    EXPECT_EQ(TakeLog(), (Log{"IntroA.Run", "IntroB.Run"}));

    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    // The old group is paused before the new one is inited. MainRun is missing because it has only
    // Run.
    EXPECT_EQ(TakeLog(), (Log{"IntroA.Pause", "IntroB.Pause", "MainA.Init", "MainA.Resume"}));
    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchNow);
    // Intro was inited on its first activation, so coming back to it only resumes it.
    EXPECT_EQ(TakeLog(), (Log{"MainA.Pause", "IntroA.Resume", "IntroB.Resume"}));
}

TEST_F(SystemsContextTest, SwitchingToTheActiveGroupDoesNothing) {
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    TakeLog();
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    ctx.Run();
    // Neither request causes a pause or resume, and the run goes ahead as usual.
    EXPECT_EQ(TakeLog(), (Log{"MainA.Run", "MainRun.Run"}));
}

TEST_F(SystemsContextTest, APendingSwitchHappensAtTheNextRunBeforeAnySystemRuns) {
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    // A system of Main asks for Restart in the middle of a frame.
    mainA.OnRun = [&] { ctx.SwitchToGroup(ETestGroup::Restart, plix::EGroupSwitchMode::SwitchBeforeNextRun); };
    TakeLog();
    ctx.Run();
    EXPECT_EQ(TakeLog(), (Log{"MainA.Run", "MainRun.Run"}));  // the frame finishes in Main
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Main);

    ctx.Run();
    // One Run call applies the switch and then runs the new group, so no frame is lost and Main
    // does not run again.
    EXPECT_EQ(TakeLog(), (Log{"MainA.Pause", "Restart.Init", "Restart.Resume", "Restart.Run"}));
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Restart);
}

TEST_F(SystemsContextTest, TheLaterPendingRequestWinsAndAnImmediateSwitchCancelsIt) {
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    ctx.SwitchToGroup(ETestGroup::Restart, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchBeforeNextRun);  // active: ignored
    TakeLog();
    ctx.Run();
    // Restart replaced Intro as the pending target, and the request for the active Main did not
    // displace it.
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Restart);
    EXPECT_EQ(TakeLog(), (Log{"MainA.Pause", "Restart.Init", "Restart.Resume", "Restart.Run"}));

    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    // Main is already active, so nothing is paused or resumed, but the pending request for Intro
    // is dropped.
    ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    TakeLog();
    ctx.Run();
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Main);
    EXPECT_EQ(TakeLog(), (Log{"MainA.Run", "MainRun.Run"}));
}

TEST_F(SystemsContextTest, SwitchingToNoGroupPausesTheActiveOne) {
    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchNow);
    ctx.SwitchToNoGroup(plix::EGroupSwitchMode::SwitchBeforeNextRun);
    // The request is only noted; Intro stays active until the next Run.
    EXPECT_TRUE(ctx.IsAnyGroupActive());
    TakeLog();
    ctx.Run();
    EXPECT_FALSE(ctx.IsAnyGroupActive());
    // The run pauses the group and then has nothing to run.
    EXPECT_EQ(TakeLog(), (Log{"IntroA.Pause", "IntroB.Pause"}));

    ctx.SwitchToGroup(ETestGroup::Intro, plix::EGroupSwitchMode::SwitchNow);
    ctx.SwitchToNoGroup(plix::EGroupSwitchMode::SwitchNow);
    EXPECT_FALSE(ctx.IsAnyGroupActive());
    // The log starts with Resume because Intro was inited by the first switch.
    EXPECT_EQ(TakeLog(), (Log{"IntroA.Resume", "IntroB.Resume", "IntroA.Pause", "IntroB.Pause"}));
}

TEST_F(SystemsContextTest, AThrowingInitPropagatesAndTheGroupStaysInited) {
    mainA.OnInit = [] { throw std::runtime_error("init failed"); };
    EXPECT_THROW(ctx.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow), std::runtime_error);
    EXPECT_TRUE(ctx.GetGroup(ETestGroup::Main).IsInited());
    // Main was already recorded as the active group when its Init threw, and it stays so.
    EXPECT_EQ(ctx.ActiveGroupId(), ETestGroup::Main);
}

TEST_F(SystemsContextTest, GroupMessagesNameEnumMembers) {
    ExpectLogicError([&] { ctx.AddGroup(ETestGroup::Main); }, "Group with id Main already exists.");
    // A context without groups, so looking up any id fails.
    plix::PlixSystemsGroupsContext<ETestGroup> empty(data);
    ExpectLogicError([&] { empty.SwitchToGroup(ETestGroup::Restart, plix::EGroupSwitchMode::SwitchNow); },
                     "Group with id Restart does not exists.");
    ExpectLogicError([&] { empty.GetGroup(ETestGroup::Intro); }, "Group with id Intro does not exists.");
}

TEST(SystemsContext, GroupMessagesForOtherIdTypes) {
    TestInitData data;
    plix::PlixSystemsGroupsContext<EPlainGroup> plain(data);
    plain.AddGroup(EPlainGroup::Second);
    ExpectLogicError([&] { plain.AddGroup(EPlainGroup::Second); }, "Group with id 4 already exists.");

    plix::PlixSystemsGroupsContext<int> numbered(data);
    // A negative id and, below, a seven-digit one check that the number is printed with its sign
    // and without separators.
    numbered.AddGroup(-12);
    ExpectLogicError([&] { numbered.AddGroup(-12); }, "Group with id -12 already exists.");
    ExpectLogicError([&] { numbered.SwitchToGroup(1000000, plix::EGroupSwitchMode::SwitchNow); },
                     "Group with id 1000000 does not exists.");

    plix::PlixSystemsGroupsContext<std::string> named(data);
    named.AddGroup("main");
    ExpectLogicError([&] { named.AddGroup("main"); }, "Group with id main already exists.");
    // An unknown id is refused when the switch is requested, even though the switch itself would
    // wait for the next run.
    ExpectLogicError([&] { named.SwitchToGroup("other", plix::EGroupSwitchMode::SwitchBeforeNextRun); },
                     "Group with id other does not exists.");
}

}  // namespace

namespace {

// Throws from its run while `fail` is set, as a system refusing a signal does.
class FailingSystem final : public plix::IPlixRunSystem {
public:
    void Run() override {
        if (fail) throw std::runtime_error("refused");
    }
    // Lets the same system go through one good frame before it fails.
    bool fail = false;
};

// The start-up component: one groups run a frame.
class GroupsRunner final : public tapcast::platform::IFrameComponent {
public:
    // Keeps only a reference, so the groups must outlive the runner.
    explicit GroupsRunner(plix::PlixSystemsGroupsContext<ETestGroup>& groups) : groups(groups) {}
    // The host's update is what reaches the groups; an exception from a system passes through here
    // to the host.
    void Update() override { groups.Run(); }
    plix::PlixSystemsGroupsContext<ETestGroup>& groups;
};

TEST(SystemsRunReport, AThrowNamesTheGroupAndTheSystemAndAGoodRunLeavesNoNote) {
    tapcast::platform::ConsoleRecorder console;
    TestInitData data;
    plix::PlixSystemsGroupsContext<ETestGroup> groups{data};
    Log log;
    // Runs ahead of the failing system, so the report has to name the system that threw and not
    // just the first of the group.
    RunOnlySystem before{"Before", log};
    FailingSystem failing;
    groups.AddGroup(ETestGroup::Main).AddSystem(before).AddSystem(failing);
    groups.SwitchToGroup(ETestGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    GroupsRunner runner(groups);
    tapcast::platform::FrameHost host;
    host.SetStartupComponent(&runner);

    host.StepFrames(1);
    EXPECT_FALSE(tapcast::platform::RunNote::IsSet()) << "a run that went through clears its note";
    failing.fail = true;
    // The throw does not leave StepFrames; the host turns it into a console message.
    host.StepFrames(1);
    // Detaches the runner, which is a local object the host does not own.
    host.SetStartupComponent(nullptr);

    const std::vector<tapcast::platform::ConsoleMessage> messages = console.Messages();
    // The good frame wrote nothing, so the one message comes from the failing frame.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tapcast::platform::ConsoleKind::Exception);
    EXPECT_EQ(messages[0].text, "refused");
    // The first line names the group by its enum member and the system by its class, and the
    // second names the host call that was running.
    EXPECT_EQ(messages[0].stackTrace, "in Main: FailingSystem\nin Update");
    EXPECT_FALSE(tapcast::platform::RunNote::IsSet()) << "the report takes the note";
}

}  // namespace
