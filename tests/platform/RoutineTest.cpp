/*
 * Checks coroutine routines that a scene behaviour owns and a frame host resumes. StartRoutine
 * runs the body up to its first wait, and later steps of the host carry it on from wait to wait.
 * The routines append to a shared log, often with the frame number, so the tests can compare both
 * order and timing. Markers in the coroutine frames show when a frame is destroyed, which must
 * happen as soon as its owner stops, or at the next wait if the routine stopped its own owner.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform::scene {
namespace {

using Log = std::vector<std::string>;

// Adds nothing to Behaviour; it serves as the owner of routines and delayed calls.
class Keeper final : public Behaviour {};

// Notes a line when destroyed, so a test sees the routine's frame go.
struct Marker {
    // Not owned. The log must outlive the coroutine frame that holds the marker.
    Log* log;
    std::string text;
    ~Marker() { log->push_back(text); }
};

struct World {
    // The body runs after the members are built, so the owner already exists when host and scene
    // become current.
    World() : host(Settings()), scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
    }
    static FrameHostSettings Settings() {
        FrameHostSettings s;
        // A fixed step of 0.02 s turns waiting times into frame counts that can be worked out by
        // hand.
        s.simulatedDelta = 0.02;
        return s;
    }
    std::string Frame() const { return std::to_string(host.FrameCount()); }
    // Declared first and so destroyed last: routines still alive when the scene and host go can
    // write their markers to it.
    Log log;
    FrameHost host;
    Scene scene;
    Keeper& owner = scene.CreateObject("owner").AddComponent<Keeper>();
};

Routine Waits(World& w) {
    w.log.push_back(w.Frame() + ":start");
    co_await NextFrame();
    w.log.push_back(w.Frame() + ":next frame");
    co_await Delay(0.05);
    w.log.push_back(w.Frame() + ":after 0.05 s");
    co_await Delay(0.001);
    w.log.push_back(w.Frame() + ":a delay shorter than a frame");
    co_await EndOfFrame();
    w.log.push_back(w.Frame() + ":end of frame");
    co_await WaitUntil([&] { return w.host.FrameCount() >= 9; });
    w.log.push_back(w.Frame() + ":until frame 9");
}

TEST(Routine, WaitsResumeAtTheirPlaceInTheFrame) {
    World w;
    // The first line appears in frame 0, inside this call. The delay of 0.05 s starts in frame 1,
    // at 0.02 s, and is due at 0.07 s; frame 3 stands at 0.06 and frame 4 at 0.08, so it ends in
    // frame 4. The very short delay still costs a whole frame, while the end-of-frame wait resumes
    // within frame 5.
    w.owner.StartRoutine(Waits(w));
    w.host.StepFrames(10);
    EXPECT_EQ(w.log, (Log{"0:start", "1:next frame", "4:after 0.05 s", "5:a delay shorter than a frame", "5:end of frame",
                          "9:until frame 9"}));
}

TEST(Routine, ScaledWaitsFollowTheTimeScale) {
    World w;
    w.host.SetTimeScale(0.5);
    // The world is passed as a parameter because parameters are kept in the coroutine frame. A
    // capture would live in the lambda object, which is gone after this statement.
    w.owner.StartRoutine([](World& world) -> Routine {
        co_await Delay(0.05);
        world.log.push_back(world.Frame());
        co_await DelayUnscaled(0.05);
        world.log.push_back(world.Frame());
    }(w));
    w.host.StepFrames(10);
    // At half speed a frame counts 0.01 s, so 0.05 s takes 5 frames. The unscaled wait counts the
    // full 0.02 s and takes 3 more, ending in frame 8.
    EXPECT_EQ(w.log, (Log{"5", "8"}));
}

// Counts once when started and once per frame after that. The loop has no exit, so the marker is
// written only when the coroutine frame is destroyed from outside.
Routine Ticker(World& w, int& ticks) {
    Marker marker{&w.log, "ticker ended"};
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST(Routine, AllEndWithTheirOwnerDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        void (*stop)(World&);
    };
    const std::vector<Case> cases = {
        {"component disabled", [](World& w) { w.owner.SetEnabled(false); }},
        {"object deactivated", [](World& w) { w.owner.Owner().SetActive(false); }},
        {"parent deactivated",
         [](World& w) {
             SceneObject& parent = w.scene.CreateObject("parent");
             // The owner's own active flag stays set here; it goes inactive through its parent.
             w.owner.Owner().SetParent(&parent);
             parent.SetActive(false);
         }},
        {"object destroyed", [](World& w) { w.owner.Owner().Destroy(); }},
        {"all stopped", [](World& w) { w.owner.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        int ticks = 0;
        int others = 0;
        const RoutineHandle h = w.owner.StartRoutine(Ticker(w, ticks));
        w.owner.StartRoutine(Ticker(w, others));
        w.host.StepFrames(3);
        // One tick from the start and three from the frames.
        EXPECT_EQ(ticks, 4);
        EXPECT_TRUE(w.owner.IsRoutineRunning(h));
        // Taken before the stop, because it turns false once the owner is destroyed and so guards
        // the calls on w.owner below.
        const Ref<Keeper> owner = &w.owner;
        c.stop(w);
        // Both markers are there before another frame is stepped, so the coroutine frames go
        // during the stop itself.
        EXPECT_EQ(w.log, (Log{"ticker ended", "ticker ended"}));
        w.host.StepFrames(3);
        EXPECT_EQ(ticks, 4);
        EXPECT_EQ(others, 4);
        if (owner) {
            EXPECT_FALSE(w.owner.IsRoutineRunning(h));
            EXPECT_EQ(w.owner.RoutineCount(), 0u);
            // Enabled again, nothing resumes by itself.
            w.owner.SetEnabled(true);
            w.owner.Owner().SetActive(true);
            w.host.StepFrames(2);
            EXPECT_EQ(ticks, 4);
        }
    }
}

TEST(Routine, OneStoppedByHandleLeavesTheOthers) {
    World w;
    int a = 0;
    int b = 0;
    const RoutineHandle ha = w.owner.StartRoutine(Ticker(w, a));
    w.owner.StartRoutine(Ticker(w, b));
    EXPECT_TRUE(w.owner.StopRoutine(ha));
    // The handle no longer names a running routine, so a second stop is harmless and reports
    // false.
    EXPECT_FALSE(w.owner.StopRoutine(ha));
    w.host.StepFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// Disables its owner while its own body is running. The coroutine frame cannot be destroyed under
// running code, so it carries on to the next wait and goes there; the last line is not reached.
Routine StopsItsOwner(World& w) {
    Marker marker{&w.log, "frame destroyed"};
    co_await NextFrame();
    w.owner.SetEnabled(false);
    w.log.push_back("runs on to its next wait");
    co_await NextFrame();
    w.log.push_back("never");
}

TEST(Routine, ARoutineThatDisablesItsOwnerEndsAtItsNextWait) {
    World w;
    const RoutineHandle h = w.owner.StartRoutine(StopsItsOwner(w));
    w.host.StepFrames(3);
    EXPECT_EQ(w.log, (Log{"runs on to its next wait", "frame destroyed"}));
    EXPECT_FALSE(w.owner.IsRoutineRunning(h));
}

Routine DestroysItsOwner(World& w) {
    co_await NextFrame();
    w.owner.Owner().Destroy();
    // Runs after Destroy in the same step: the owner must still be readable, though it already
    // reports itself destroyed.
    w.log.push_back(w.owner.IsDestroyed() ? "owner gone, memory still there" : "?");
    co_await NextFrame();
    w.log.push_back("never");
}

TEST(Routine, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    World w;
    w.owner.StartRoutine(DestroysItsOwner(w));
    w.host.StepFrames(3);
    EXPECT_EQ(w.log, (Log{"owner gone, memory still there"}));
}

Routine Child(World& w, bool fail) {
    Marker marker{&w.log, "child frame destroyed"};
    co_await NextFrame();
    w.log.push_back(w.Frame() + ":child woke");
    if (fail) throw std::runtime_error("child failed");
    co_await NextFrame();
    w.log.push_back(w.Frame() + ":child done");
}

Routine Parent(World& w, bool fail) {
    Marker marker{&w.log, "parent frame destroyed"};
    try {
        // The child runs inside this wait. Its marker is written as its body is left, by return or
        // by exception, before the parent goes on.
        co_await Child(w, fail);
    } catch (const std::runtime_error& e) {
        w.log.push_back(std::string("caught ") + e.what());
    }
    w.log.push_back(w.Frame() + ":parent after child");
    co_await NextFrame();
    w.log.push_back(w.Frame() + ":parent done");
}

TEST(Routine, ANestedRoutineRunsAsPartOfItsCallerAndStopsWithIt) {
    {
        World w;
        w.owner.StartRoutine(Parent(w, false));
        w.host.StepFrames(4);
        // The parent continues in frame 2, the same one in which the child finishes, so nesting
        // costs no extra frame.
        EXPECT_EQ(w.log, (Log{"1:child woke", "2:child done", "child frame destroyed", "2:parent after child",
                              "3:parent done", "parent frame destroyed"}));
    }
    {
        World w;
        w.owner.StartRoutine(Parent(w, true));
        w.host.StepFrames(3);
        // The exception leaves the child in frame 1 and surfaces at the parent's wait, where it
        // can be caught like one from a plain call.
        EXPECT_EQ(w.log, (Log{"1:child woke", "child frame destroyed", "caught child failed", "1:parent after child",
                              "2:parent done", "parent frame destroyed"}));
    }
    {
        World w;
        w.owner.StartRoutine(Parent(w, false));
        w.host.StepFrames(1);
        w.owner.StopAllRoutines();
        // Stopped while the child waits, the inner coroutine frame goes before the outer one.
        EXPECT_EQ(w.log, (Log{"1:child woke", "child frame destroyed", "parent frame destroyed"}));
        w.host.StepFrames(3);
        EXPECT_EQ(w.log.size(), 3u);
    }
}

TEST(Routine, AFailingRoutineEndsAndIsReportedToTheFrameHost) {
    World w;
    std::vector<std::string> reported;
    w.host.SetExceptionHandler([&](std::exception_ptr e, std::string_view where) {
        try {
            // An exception_ptr cannot be read directly; throwing it again gives access to its
            // message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reported.push_back(std::string(where) + ": " + ex.what());
        }
    });
    const RoutineHandle h = w.owner.StartRoutine([](World&) -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }(w));
    w.host.StepFrames(2);
    EXPECT_EQ(reported, (std::vector<std::string>{"routine: broken"}));
    EXPECT_FALSE(w.owner.IsRoutineRunning(h));
}

TEST(Routine, AnInactiveOwnerStartsNothing) {
    World w;
    ConsoleRecorder console;
    w.owner.SetEnabled(false);
    int ticks = 0;
    const RoutineHandle h = w.owner.StartRoutine(Ticker(w, ticks));
    // Refused, the routine does not run even its first lines: no tick is counted, and the handle
    // is invalid.
    EXPECT_FALSE(h.IsValid());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
}

TEST(Routine, DelayedNamedCallsRunOnceUnlessCancelledOrTheOwnerStops) {
    World w;
    int shown = 0;
    w.owner.CallDelayed("ShowPopup", 0.35, [&] { ++shown; });
    EXPECT_TRUE(w.owner.IsDelayedCallPending("ShowPopup"));
    // With 0.02 s frames this is 17 frames. The call is due at 0.35 s, so the 18th, at 0.36 s,
    // makes it.
    w.host.StepFor(0.34);
    EXPECT_EQ(shown, 0);
    w.host.StepFrames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.owner.IsDelayedCallPending("ShowPopup"));

    w.owner.CallDelayed("ShowPopup", 0.1, [&] { ++shown; });
    // Adds 10 and not 1, so the total tells which call ran: 1 + 10 = 11 means the cancelled one
    // did not.
    w.owner.CallDelayed("Other", 0.1, [&] { shown += 10; });
    w.owner.CancelDelayed("ShowPopup");
    w.host.StepFor(0.2);
    EXPECT_EQ(shown, 11);

    w.owner.CallDelayed("ShowPopup", 0.1, [&] { ++shown; });
    // Disabling drops the waiting call, and enabling again at once does not bring it back.
    w.owner.SetEnabled(false);
    w.owner.SetEnabled(true);
    w.host.StepFor(0.2);
    EXPECT_EQ(shown, 11);
}

}  // namespace
}  // namespace tapcast::platform::scene
