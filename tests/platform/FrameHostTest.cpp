/*
 * Drives a FrameHost through whole frames and compares the calls its components and hooks receive
 * with an expected log. Most tests use simulated time, where a step moves the clock by a fixed
 * delta without waiting, so results do not depend on the speed of the machine; one test measures
 * real pacing. Within a frame the order is starts, fixed steps, input, updates, posted calls,
 * animation, layout, end of frame, and then the calls deferred until the step is over. Components
 * that join, wake up, pause or quit take effect at set points around that sequence. The current
 * host and its clock are process-wide, so a host left alive by one test would disturb the next.
 */
#include "platform/frame/FrameHost.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"

namespace tapcast::platform {
namespace {

// Records every call it gets, tagged with its name and the frame it came in.
class Recorder : public IFrameComponent {
public:
    // Keeps references to the log and the host, so both must be declared before the recorder and
    // outlive it.
    Recorder(std::string name, std::vector<std::string>& log, FrameHost& host) : name_(std::move(name)), log_(log), host_(host) {}
    bool active = true;
    bool IsActiveAndEnabled() const override { return active; }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override {
        // Noted before the callback, so the log shows the call even when onUpdate throws.
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnEndOfFrame() override { Note("End"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Lets a test act from inside the update phase; while empty, Update only logs.
    std::function<void()> onUpdate;

private:
    // Builds entries such as "1:a.Update": frame number, component name, call. Pauses that arrive
    // before the first frame are logged with 0.
    void Note(const char* what) { log_.push_back(std::to_string(host_.FrameCount()) + ":" + name_ + "." + what); }
    std::string name_;
    std::vector<std::string>& log_;
    FrameHost& host_;
};

// With both defaults at 0.02 a frame contains exactly one fixed step, which keeps the expected
// logs simple.
FrameHostSettings Sim(double delta = 0.02, double fixed = 0.02) {
    FrameHostSettings s;
    s.mode = FrameMode::Simulated;
    s.simulatedDelta = delta;
    s.fixedDelta = fixed;
    return s;
}

TEST(FrameHost, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host), startup("startup", log, host), b("b", log, host);
    host.Add(a);
    host.Add(startup);
    host.Add(b);
    // Added second, yet called first in each phase from here on: the startup component goes ahead
    // of the order in which components were added.
    host.SetStartupComponent(&startup);
    host.AddHook(FrameHook::Input, [&] { log.push_back(std::to_string(host.FrameCount()) + ":input"); });
    host.AddHook(FrameHook::Animation, [&] { log.push_back(std::to_string(host.FrameCount()) + ":tweens"); });
    host.AddHook(FrameHook::Layout, [&] { log.push_back(std::to_string(host.FrameCount()) + ":layout"); });
    // Posted once before stepping, so it appears only in frame 1, between the updates and the
    // animation hook.
    host.PostToMainThread([&] { log.push_back(std::to_string(host.FrameCount()) + ":posted"); });
    a.onUpdate = [&] { host.CallAfterStep([&] { log.push_back("after step, in step: " + std::to_string(host.InStep())); }); a.onUpdate = nullptr; };

    host.StepFrames(2);

    const std::vector<std::string> expected = {
        "1:startup.Start", "1:a.Start", "1:b.Start",
        "1:startup.Fixed", "1:a.Fixed", "1:b.Fixed",
        "1:input",
        "1:startup.Update", "1:a.Update", "1:b.Update",
        "1:posted",
        "1:tweens",
        "1:layout", "1:startup.End", "1:a.End", "1:b.End",
        "after step, in step: 0",
        "2:startup.Fixed", "2:a.Fixed", "2:b.Fixed",
        "2:input",
        "2:startup.Update", "2:a.Update", "2:b.Update",
        "2:tweens",
        "2:layout", "2:startup.End", "2:a.End", "2:b.End",
    };
    EXPECT_EQ(log, expected);
}

TEST(FrameHost, ComponentsJoinStartAndLeaveAtFrameBoundaries) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host), late("late", log, host), sleeper("sleeper", log, host);
    // An inactive component gets no Start; that waits until the host finds it active at the
    // beginning of a frame.
    sleeper.active = false;
    host.Add(a);
    host.Add(sleeper);
    a.onUpdate = [&] {
        if (host.FrameCount() == 1) host.Add(late);     // joins next frame
        if (host.FrameCount() == 2) sleeper.active = true;  // starts next frame
        if (host.FrameCount() == 3) host.Remove(late);  // before its turn: no update in frame 3
    };
    host.StepFrames(4);
    // Keeps only the Start and Update lines of one component. Fixed steps and end-of-frame calls
    // are filtered out, because the expectations below are about when a component starts and stops
    // updating.
    const auto updatesOf = [&](const std::string& name) {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.find(":" + name + ".") != std::string::npos && line.find(".Fixed") == std::string::npos &&
                line.find(".End") == std::string::npos)
                out.push_back(line);
        return out;
    };
    // Added during frame 1, late starts in frame 2. In frame 3 it is removed by a's update, which
    // runs before its own, so there is no third entry.
    EXPECT_EQ(updatesOf("late"), (std::vector<std::string>{"2:late.Start", "2:late.Update"}));
    // Woken during frame 2, when the starts of that frame have already been made; hence Start and
    // the first Update both fall in frame 3.
    EXPECT_EQ(updatesOf("sleeper"), (std::vector<std::string>{"3:sleeper.Start", "3:sleeper.Update", "4:sleeper.Update"}));
}

// Components that override only some steps: the host drops the steps they left at the default,
// and the ones they have keep coming in creation order through removals and joins.
TEST(FrameHost, StepsAComponentLeftAtTheDefaultAreSkippedAndTheOthersKeepTheirOrder) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    // Overrides Update alone, so any other call to it leaves no trace in the log.
    struct UpdateOnly : IFrameComponent {
        UpdateOnly(std::string n, std::vector<std::string>& l, FrameHost& h) : name(std::move(n)), log(l), host(h) {}
        void Update() override { log.push_back(std::to_string(host.FrameCount()) + ":" + name + ".Update"); }
        std::string name;
        std::vector<std::string>& log;
        FrameHost& host;
    };
    struct EndOnly : UpdateOnly {
        using UpdateOnly::UpdateOnly;
        // Needed because EndOnly inherits the logging Update of UpdateOnly; without this override
        // e1 would show up among the updates.
        void Update() override { IFrameComponent::Update(); }  // the default, as if not overridden
        void OnEndOfFrame() override { log.push_back(std::to_string(host.FrameCount()) + ":" + name + ".End"); }
    };
    Recorder first("first", log, host), last("last", log, host);
    UpdateOnly u1("u1", log, host), u2("u2", log, host);
    EndOnly e1("e1", log, host);
    // u2 is left out on purpose and joins later, after a removal.
    for (IFrameComponent* c : std::initializer_list<IFrameComponent*>{&first, &u1, &e1, &last}) host.Add(*c);
    host.StepFrames(2);
    host.Remove(first);  // the lists are rebuilt after the removal
    // Added last, so in frame 3 its update comes after that of last, and u1 and last keep their
    // places although first is gone.
    host.Add(u2);
    host.StepFrames(1);
    const std::vector<std::string> expected = {
        "1:first.Start", "1:last.Start", "1:first.Fixed", "1:last.Fixed", "1:first.Update", "1:u1.Update",
        "1:last.Update", "1:first.End", "1:e1.End", "1:last.End",
        "2:first.Fixed", "2:last.Fixed", "2:first.Update", "2:u1.Update", "2:last.Update", "2:first.End", "2:e1.End",
        "2:last.End",
        "3:last.Fixed", "3:u1.Update", "3:last.Update", "3:u2.Update", "3:e1.End", "3:last.End"};
    EXPECT_EQ(log, expected);
}

TEST(FrameHost, AnExceptionInOneComponentDoesNotStopTheFrame) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host), b("b", log, host);
    host.Add(a);
    host.Add(b);
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    // Collects the report of the exception, and keeps it off the test's output while it lives.
    ConsoleRecorder console;
    host.Step();
    // b was added after a, so its update can only be in the log if the frame went on past the
    // throw.
    EXPECT_NE(std::find(log.begin(), log.end(), "1:b.Update"), log.end());
    const auto exceptions = console.Texts(ConsoleKind::Exception);
    // One report for the one throw, with the text of what() as the message.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0], "boom");
}

// One run: step lengths in seconds and the time scale, the number of frames to step, then the
// expected count of fixed steps and both clocks at the end.
struct FixedCase {
    double delta, fixed, scale;
    int frames, fixedSteps;
    double time, unscaledTime;
};

TEST(FrameHost, FixedStepsAndTimeFollowTheTimeScale) {
    // The fixed steps come from scaled time: frames * delta * scale / fixed. For the third row
    // that is 2 * 0.05 / 0.02 = 5: the first frame makes 2 steps and carries 0.01, the second has
    // 0.06 to spend and makes 3. In the last row 30 frames of 1/60 at double speed are 1 second,
    // so 50 steps, while the unscaled clock shows 0.5.
    const FixedCase cases[] = {
        {1.0 / 60, 0.02, 1.0, 60, 50, 1.0, 1.0},    // 5 fixed steps per 6 frames
        {0.02, 0.02, 1.0, 10, 10, 0.2, 0.2},        // exactly one per frame
        {0.05, 0.02, 1.0, 2, 5, 0.1, 0.1},          // several in one frame, remainder carried
        {1.0 / 60, 0.02, 0.0, 60, 0, 0.0, 1.0},     // paused time: no steps, scaled time frozen
        {1.0 / 60, 0.02, 2.0, 30, 50, 1.0, 0.5},
    };
    for (const auto& c : cases) {
        FrameHost host(Sim(c.delta, c.fixed));
        host.SetTimeScale(c.scale);
        int fixedSteps = 0;
        // A local struct cannot reach the variables around it, so the count is handed over as a
        // pointer and must be set before stepping.
        struct Counter : IFrameComponent {
            int* n;
            void FixedUpdate() override { ++*n; }
        } counter;
        counter.n = &fixedSteps;
        host.Add(counter);
        host.StepFrames(c.frames);
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " scale " << c.scale);
        EXPECT_EQ(fixedSteps, c.fixedSteps);
        EXPECT_NEAR(host.Time(), c.time, 1e-9);
        EXPECT_NEAR(host.UnscaledTime(), c.unscaledTime, 1e-9);
        // The scale applies to the delta as well: at scale 0 DeltaTime is 0 while
        // UnscaledDeltaTime still shows the real step.
        EXPECT_NEAR(host.DeltaTime(), c.delta * c.scale, 1e-12);
        EXPECT_NEAR(host.UnscaledDeltaTime(), c.delta, 1e-12);
        EXPECT_EQ(host.FrameCount(), static_cast<std::uint64_t>(c.frames));
        host.Remove(counter);
    }
}

TEST(FrameHost, SimulatedHoursRunInSecondsAndMoveTheClocks) {
    FrameHost host(Sim(1.0 / 60));
    ASSERT_EQ(FrameHost::Current(), &host);
    const UtcTime start = Clock::UtcNow();
    // A new simulated host starts at a fixed moment, so tests that depend on the date give the
    // same result on any day.
    EXPECT_EQ(start, SimulatedClock::DefaultStart());
    const MonotonicTime monoStart = Clock::MonotonicNow();

    // Three hours at 60 frames per second are 3 * 3600 * 60 = 648000 frames, run without waiting.
    host.StepFor(3 * 3600.0);

    EXPECT_EQ(host.FrameCount(), 3u * 3600u * 60u);
    EXPECT_NEAR(host.Time(), 3 * 3600.0, 1e-6);
    using namespace std::chrono;
    // Compared with a tolerance because 1/60 second has no exact binary value and the error adds
    // up over the frames.
    EXPECT_NEAR(duration<double>(Clock::UtcNow() - start).count(), 3 * 3600.0, 1e-3);
    EXPECT_NEAR(duration<double>(Clock::MonotonicNow() - monoStart).count(), 3 * 3600.0, 1e-3);
}

TEST(FrameHost, DeferredCallsRunAfterTheStepReturns) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    struct Caller : IFrameComponent {
        FrameHost* host;
        std::vector<std::string>* log;
        void Update() override {
            log->push_back("update " + std::to_string(host->FrameCount()));
            if (host->FrameCount() == 1)
                host->CallAfterStep([this] { log->push_back(std::string("deferred, in step ") + (host->InStep() ? "yes" : "no")); });
        }
    } caller;
    caller.host = &host;
    caller.log = &log;
    host.Add(caller);
    // Asked for before a step is running, this call waits until the first step is over. It was
    // queued before the one from Update, so it runs first.
    host.CallAfterStep([&] { log.push_back("between steps"); });  // after the next step
    host.StepFrames(2);
    // Both deferred calls run between the two updates: the queue is emptied after each step, not
    // at the end of StepFrames.
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "between steps", "deferred, in step no", "update 2"}));
}

TEST(FrameHost, PauseStopsFramesAndQuitEndsThem) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host), startup("startup", log, host);
    host.Add(a);
    host.SetStartupComponent(&startup);
    host.Step();
    log.clear();

    host.Pause(true);
    host.Pause(true);  // delivered again: the game must take it
    // While paused, Step returns false and makes no frame, which is why the log goes on with frame
    // 2 after the resume.
    EXPECT_FALSE(host.Step());
    host.Resume();
    EXPECT_TRUE(host.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"1:startup.Pause", "1:a.Pause", "1:startup.Pause", "1:a.Pause",
                                             "1:startup.Resume", "1:a.Resume", "2:startup.Fixed", "2:a.Fixed",
                                             "2:startup.Update", "2:a.Update", "2:startup.End", "2:a.End"}));
    log.clear();

    // Quit asked inside a frame happens after that frame.
    a.onUpdate = [&] { host.Quit(); };
    // Still true, since the frame in which Quit was called is completed; the quit calls come after
    // it but carry its number, 3.
    EXPECT_TRUE(host.Step());
    EXPECT_TRUE(host.HasQuit());
    EXPECT_EQ(log.back(), "3:a.Quit");
    // As in the phases of a frame, the startup component is told before the others.
    EXPECT_EQ(log[log.size() - 2], "3:startup.Quit");
    // After a quit there are no more frames, and Step reports that instead of throwing.
    EXPECT_FALSE(host.Step());
}

TEST(FrameHost, PauseAndQuitRequestedFromAnotherThreadApplyBeforeTheNextFrame) {
    FrameHost host(Sim());
    std::vector<std::string> log;
    Recorder a("a", log, host);
    host.Add(a);
    // Joined at once, so the request has certainly been made before the next Step. The thread only
    // leaves the request; the component hears of it from within Step.
    std::thread([&] { host.RequestPause(true); }).join();
    EXPECT_FALSE(host.Step());
    EXPECT_TRUE(host.IsPaused());
    // A request takes effect at the next Step, so the resume is delivered first and the frame
    // follows in the same call. That is why "0:a.Resume" stands before "1:a.Start".
    host.RequestPause(false);
    EXPECT_TRUE(host.Step());
    host.RequestQuit();
    host.Run();  // returns once the quit is applied
    EXPECT_TRUE(host.HasQuit());
    // Nothing of a frame 2 appears: Run applied the waiting quit before it would have begun
    // another frame.
    EXPECT_EQ(log, (std::vector<std::string>{"0:a.Pause", "0:a.Resume", "1:a.Start", "1:a.Fixed", "1:a.Update",
                                             "1:a.End", "1:a.Quit"}));
}

TEST(FrameHost, RealTimePacesToTheTargetRateAndCapsLongFrames) {
    FrameHostSettings settings;
    settings.mode = FrameMode::RealTime;
    // 100 frames per second make a slot of 10 ms.
    settings.targetFrameRate = 100;
    FrameHost host(settings);
    const auto start = std::chrono::steady_clock::now();
    host.StepFrames(6);
    // Five waits of at least one 10 ms slot each; only a lower bound, a busy machine may be slower.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // Slightly under 0.01 to leave room for the precision of the clock.
    EXPECT_GE(host.UnscaledDeltaTime(), 0.0099);

    // Long enough to exceed the maximum delta; the next frame must report the cap and not the 0.4
    // seconds that passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    host.Step();
    EXPECT_DOUBLE_EQ(host.UnscaledDeltaTime(), settings.maximumDelta);

    // A resume starts the delta afresh: time spent paused is no frame time.
    host.Pause(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    host.Resume();
    host.Step();
    // One slot at the target rate, 1 / 100, and not the 50 ms pause.
    EXPECT_DOUBLE_EQ(host.UnscaledDeltaTime(), 0.01);
}

TEST(FrameHost, CurrentHostAndItsClockComeAndGo) {
    // Holds only if hosts made by earlier tests are gone, since the current host is shared by the
    // whole process.
    ASSERT_EQ(FrameHost::Current(), nullptr);
    EXPECT_THROW(FrameHost::Require(), std::logic_error);
    {
        FrameHostSettings settings = Sim();
        settings.simulatedUtcOffset = std::chrono::hours{2};
        FrameHost host(settings);
        EXPECT_EQ(&FrameHost::Require(), &host);
        // Making a host current also makes its simulated clock the one that Clock reads.
        EXPECT_EQ(&Clock::Current(), host.SimClock());
        FrameHost second(Sim());
        EXPECT_EQ(FrameHost::Current(), &host);  // the first one stays current
        second.MakeCurrent();
        EXPECT_EQ(&Clock::Current(), second.SimClock());
        // Back to the first host, the one with the two-hour offset that the next check needs.
        host.MakeCurrent();
        // The UTC time is relabelled as local time without conversion, so the difference is
        // exactly the offset. Equality works because simulated time stands still between the two
        // readings.
        EXPECT_EQ(Clock::LocalNow() - LocalTime{Clock::UtcNow().time_since_epoch()}, std::chrono::hours{2});
    }
    EXPECT_EQ(FrameHost::Current(), nullptr);
    // With the hosts gone the system clock is back, so code that runs later sees real time again.
    EXPECT_EQ(&Clock::Current(), &SystemClock::Instance());
}

TEST(FrameHost, MisuseIsRefused) {
    FrameHost host(Sim());
    EXPECT_THROW(host.SetFixedDeltaTime(0), std::logic_error);
    EXPECT_THROW(host.SetSimulatedDelta(-1), std::logic_error);
    // Calls Step from inside a step. The exception is caught right here and kept as a flag,
    // because one that left Update would be reported by the host and would not reach the test.
    struct Nested : IFrameComponent {
        FrameHost* host;
        bool threw = false;
        void Update() override {
            try {
                host->Step();
            } catch (const std::logic_error&) {
                threw = true;
            }
        }
    } nested;
    nested.host = &host;
    host.Add(nested);
    host.Step();
    EXPECT_TRUE(nested.threw);
    host.Remove(nested);
}

}  // namespace
}  // namespace tapcast::platform
