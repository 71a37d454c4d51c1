/*
 * Checks on which frame each kind of wait resumes, how tasks are cancelled, fail and hand values
 * up, and what happens to tasks destroyed while they wait. Apart from the test that needs no host,
 * each test builds its own FrameHost with a fixed delta, so simulated time and not the clock
 * decides the frame. Forget runs a task at once up to its first real wait; the rest runs inside
 * the host's steps. Waits take no host argument and look up the running one, so the host has to
 * exist before a task starts waiting. Task lambdas capture nothing and take their state as
 * parameters, because the coroutine frame keeps its parameters but not the closure it was called
 * on.
 */
#include "platform/tasks/Task.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {
namespace {

FrameHostSettings Sim(double delta) {
    FrameHostSettings s;
    s.simulatedDelta = delta;
    return s;
}

// Steps until the flag is set and returns the frame that set it (0 when it never did).
std::uint64_t FrameWhen(FrameHost& host, const bool& flag, std::uint64_t maxFrames = 10'000) {
    // The flag is read by reference on each test, since a task sets it during the steps.
    // FrameCount runs from the host's start, so a second call on the same host returns the total
    // and not the frames of that call.
    host.StepUntil([&] { return flag; }, maxFrames);
    return flag ? host.FrameCount() : 0;
}

struct DelayCase {
    const char* name;
    double delta, timeScale;
    // A factory and not a finished awaiter: the table is built before any host exists, and the
    // wait is made inside the task once the host of its case is running.
    std::function<DelayAwaiter()> wait;
    std::uint64_t frame;
};

TEST(Tasks, DelaysResumeOnTheFrameThatCompletesThem) {
    // The expected frame is the first whose summed time reaches the delay. At 0.1 s a frame, 250
    // ms is not reached by 0.2 but is by 0.3, so frame 3; at half speed a frame of 1/60 counts as
    // 1/120, so 0.1 s takes 12. Exact multiples such as 6 frames of 1/60 must not slip one frame
    // through rounding, and even a zero delay waits for frame 1.
    const DelayCase cases[] = {
        {"shorter than a frame", 1.0 / 60, 1.0, [] { return Delay(0.001); }, 1},
        {"zero", 1.0 / 60, 1.0, [] { return Delay(0); }, 1},
        {"0.1 s at 60 fps", 1.0 / 60, 1.0, [] { return Delay(0.1); }, 6},
        {"5 s at 60 fps", 1.0 / 60, 1.0, [] { return Delay(5.0); }, 300},
        {"250 ms at 10 fps", 0.1, 1.0, [] { return DelayMs(250); }, 3},
        {"scaled at half speed", 1.0 / 60, 0.5, [] { return Delay(0.1); }, 12},
        {"unscaled at half speed", 1.0 / 60, 0.5, [] { return DelayUnscaled(0.1); }, 6},
        {"unscaled while time stands", 1.0 / 60, 0.0, [] { return DelayUnscaled(0.1); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHost host(Sim(c.delta));
        host.SetTimeScale(c.timeScale);
        bool done = false;
        [](std::function<DelayAwaiter()> wait, bool& done) -> Task<> {
            co_await wait();
            done = true;
        }(c.wait, done).Forget();
        EXPECT_EQ(FrameWhen(host, done), c.frame);
        EXPECT_EQ(host.WaiterCount(), 0u);
    }
}

TEST(Tasks, ScaledDelayNeverEndsWhileTimeStands) {
    FrameHost host(Sim(1.0 / 60));
    host.SetTimeScale(0);
    bool done = false;
    [](bool& done) -> Task<> {
        co_await Delay(0.1);
        done = true;
    }(done).Forget();
    // With a time scale of 0 no frame adds to the delay, so the limit of 600 frames runs out and
    // the helper returns 0.
    EXPECT_EQ(FrameWhen(host, done, 600), 0u);
    host.SetTimeScale(1);
    // The 600 standing frames count for nothing, so the full 0.1 s is still to run: 600 + 6
    // frames.
    EXPECT_EQ(FrameWhen(host, done), 606u);
}

TEST(Tasks, DelayAwaitedInsideAFrameCountsFromTheNextFrame) {
    FrameHost host(Sim(0.1));
    std::vector<std::uint64_t> resumed;
    struct Starter : IFrameComponent {
        std::vector<std::uint64_t>* resumed;
        void Update() override {
            // The frame counter has already moved on when Update runs, so this starts the task
            // during frame 3 and in no other frame.
            if (FrameHost::Require().FrameCount() != 3) return;
            [](std::vector<std::uint64_t>& out) -> Task<> {
                // Frame 3 itself adds nothing to the delay. Frames 4 and 5 add 0.1 each, so it
                // resumes in frame 5, and the next-frame wait registered there ends in frame 6.
                co_await Delay(0.2);
                out.push_back(FrameHost::Require().FrameCount());
                co_await NextFrame();
                out.push_back(FrameHost::Require().FrameCount());
            }(*resumed).Forget();
        }
    } starter;
    starter.resumed = &resumed;
    host.Add(starter);
    host.StepFrames(10);
    EXPECT_EQ(resumed, (std::vector<std::uint64_t>{5, 6}));
    // The component is declared after the host and so is destroyed before it; it has to be taken
    // out first, or the host would keep a reference to a dead object.
    host.Remove(starter);
}

TEST(Tasks, WaitUntilTestsOncePerFrameAfterTheUpdates) {
    FrameHost host(Sim(1.0 / 60));
    int tests = 0;
    bool ready = false;
    bool done = false;
    struct Setter : IFrameComponent {
        bool* ready;
        void Update() override {
            if (FrameHost::Require().FrameCount() == 4) *ready = true;
        }
    } setter;
    setter.ready = &ready;
    host.Add(setter);
    [](int& tests, bool& ready, bool& done) -> Task<> {
        // The predicate captures the coroutine's own parameters by reference, which is sound
        // because the frame holding them lives as long as the wait.
        co_await WaitUntil([&] {
            ++tests;
            return ready;
        });
        done = true;
    }(tests, ready, done).Forget();
    EXPECT_EQ(tests, 1);  // tested at once
    EXPECT_EQ(FrameWhen(host, done), 4u);  // set in the update of frame 4, seen in the same frame
    // One test at the await itself, then one in each of frames 1 to 4.
    EXPECT_EQ(tests, 5);
    host.Remove(setter);
}

TEST(Tasks, WaitUntilAlreadyTrueDoesNotSuspend) {
    FrameHost host(Sim(1.0 / 60));
    bool done = false;
    [](bool& done) -> Task<> {
        co_await WaitUntil([] { return true; });
        done = true;
    }(done).Forget();
    // No step was made, so the whole body ran inside Forget.
    EXPECT_TRUE(done);
    EXPECT_EQ(host.FrameCount(), 0u);
}

TEST(Tasks, EndOfFrameResumesAfterLayoutOfTheSameFrame) {
    FrameHost host(Sim(1.0 / 60));
    std::vector<std::string> log;
    host.AddHook(FrameHook::Layout, [&] { log.push_back("layout " + std::to_string(host.FrameCount())); });
    struct Starter : IFrameComponent {
        std::vector<std::string>* log;
        void Update() override {
            // Starting in an update puts the first wait before the layout of the same frame, so
            // "end 2" must follow "layout 2".
            if (FrameHost::Require().FrameCount() != 2) return;
            [](std::vector<std::string>& log) -> Task<> {
                co_await EndOfFrame();
                log.push_back("end " + std::to_string(FrameHost::Require().FrameCount()));
                co_await EndOfFrame();  // awaited in the end-of-frame phase: the next frame's
                log.push_back("end " + std::to_string(FrameHost::Require().FrameCount()));
            }(*log).Forget();
        }
    } starter;
    starter.log = &log;
    host.Add(starter);
    host.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"layout 1", "layout 2", "end 2", "layout 3", "end 3", "layout 4"}));
    host.Remove(starter);
}

TEST(Tasks, CancelledWaitEndsTheTaskQuietly) {
    FrameHost host(Sim(0.1));
    ConsoleRecorder console;
    CancellationSource source;
    bool cancelledSeen = false;
    bool finishedNormally = false;
    [](CancellationToken token, bool& seen, bool& finished) -> Task<> {
        try {
            // A cancelled wait throws from the co_await when it resumes, so the line that sets
            // finished is skipped.
            co_await Delay(100.0, token);
        } catch (const OperationCanceled&) {
            seen = true;
            throw;  // ends the task cancelled
        }
        finished = true;
    }(source.Token(), cancelledSeen, finishedNormally).Forget();

    host.StepFrames(3);
    source.Cancel();
    EXPECT_FALSE(cancelledSeen);  // seen at the wait's next test, not inside Cancel
    host.Step();
    EXPECT_TRUE(cancelledSeen);
    EXPECT_FALSE(finishedNormally);
    EXPECT_EQ(host.WaiterCount(), 0u);
    EXPECT_TRUE(console.Messages().empty());  // a cancellation is no failure
}

TEST(Tasks, EveryWaitEndsOnACancelledToken) {
    FrameHost host(Sim(0.1));
    ConsoleRecorder console;
    CancellationSource source;
    source.Cancel();
    int cancelled = 0;
    // Each factory is copied into the coroutine frame, together with the token it captured by
    // value, since the lambda that starts the task returns at once.
    const auto expectCancel = [&](auto makeWait) {
        [](decltype(makeWait) make, int& n) -> Task<> {
            try {
                co_await make();
            } catch (const OperationCanceled&) {
                ++n;
            }
        }(makeWait, cancelled).Forget();
    };
    const CancellationToken token = source.Token();
    expectCancel([token] { return NextFrame(token); });
    expectCancel([token] { return EndOfFrame(token); });
    expectCancel([token] { return Delay(1, token); });
    // The predicate never holds, so only the token can end this wait.
    expectCancel([token] { return WaitUntil([] { return false; }, token); });
    EXPECT_EQ(cancelled, 4);  // already cancelled: no wait at all
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST(Tasks, CancelAfterCountsUnscaledFrameTime) {
    FrameHost host(Sim(0.1));
    host.SetTimeScale(0);  // a time-out runs on even while the game's time stands
    CancellationSource source;
    source.CancelAfter(0.5);
    // Four frames make 0.4 s, still short of 0.5; the fifth reaches it.
    host.StepFrames(4);
    EXPECT_FALSE(source.IsCancellationRequested());
    host.Step();
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationSource replaced;
    replaced.CancelAfter(0.2);
    replaced.CancelAfterMs(1000);  // replaces the earlier timer
    // The first timer would have fired on the second of these frames. Only the 1000 ms one is
    // left, which needs ten frames.
    host.StepFrames(5);
    EXPECT_FALSE(replaced.IsCancellationRequested());
    host.StepFrames(5);
    EXPECT_TRUE(replaced.IsCancellationRequested());

    CancellationSource disposed;
    const CancellationToken token = disposed.Token();
    disposed.CancelAfter(0.1);
    // Disposing drops the pending timer: three frames pass the 0.1 s, yet the token stays
    // uncancelled. The token can still be asked afterwards, while Cancel on the source throws.
    disposed.Dispose();
    host.StepFrames(3);
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(disposed.Cancel(), std::logic_error);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(Tasks, AFailingForgottenTaskIsReportedOnTheFrameItFails) {
    FrameHost host(Sim(0.1));
    ConsoleRecorder console;
    [](FrameHost& host) -> Task<> {
        co_await Delay(0.3);
        // The delay of 0.3 s ends in frame 3, and the exception is reported there though nobody
        // awaits the task.
        throw std::runtime_error("lost at frame " + std::to_string(host.FrameCount()));
    }(host).Forget();
    host.StepFrames(5);
    EXPECT_EQ(console.Texts(ConsoleKind::Error),
              std::vector<std::string>{"Unhandled exception in a task: lost at frame 3"});

    std::vector<std::string> handled;
    // While this handler is set it receives the exception of a forgotten task. It refers to a
    // local vector, so it is reset before that vector goes out of scope.
    SetTaskFailureHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            handled.push_back(ex.what());
        }
    });
    []() -> Task<int> {
        throw std::logic_error("before any wait");
        // Never reached, but it makes the lambda a coroutine. Without it the throw would leave an
        // ordinary function and hit the test directly, not the failure handler.
        co_return 1;
    }().Forget();
    SetTaskFailureHandler(nullptr);
    EXPECT_EQ(handled, std::vector<std::string>{"before any wait"});
}

Task<int> Twice(int value, double wait) {
    co_await Delay(wait);
    co_return value * 2;
}

// The name is taken by value so that the frame owns it across the wait; the result is move-only,
// so it can be handed to the awaiter only by moving.
Task<std::unique_ptr<std::string>> Named(std::string name) {
    co_await NextFrame();
    co_return std::make_unique<std::string>(std::move(name));
}

Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

TEST(Tasks, TasksWithValuesChainAndPassTheirExceptionsUp) {
    FrameHost host(Sim(0.1));
    int sum = 0;
    std::string name;
    std::string caught;
    bool done = false;
    [](int& sum, std::string& name, std::string& caught, bool& done) -> Task<> {
        // The two children run one after the other, because each starts only when it is awaited.
        // That costs 2 + 1 frames whichever operand is evaluated first.
        sum = co_await Twice(2, 0.2) + co_await Twice(5, 0.1);
        name = *co_await Named("move-only values pass too");
        try {
            co_await Fails();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        Task<int> early = Twice(10, 0.5);
        early.Start();           // runs now, on its own
        co_await Delay(1.0);     // it ends meanwhile
        // The child needed 5 frames and the delay gave it 10, so its result is ready and this
        // await adds no frame.
        sum += co_await std::move(early);
        done = true;
    }(sum, name, caught, done).Forget();
    // Two and one frames for the doubled values, one for the name, one for the failing child and
    // ten for the delay, 15 in all.
    EXPECT_EQ(FrameWhen(host, done), 2u + 1u + 1u + 1u + 10u);
    EXPECT_EQ(sum, 4 + 10 + 20);
    EXPECT_EQ(name, "move-only values pass too");
    EXPECT_EQ(caught, "child failed");
}

TEST(Tasks, ALazyTaskRunsOnlyWhenStartedAndGivesItsResult) {
    FrameHost host(Sim(0.1));
    Task<int> task = Twice(21, 0.1);
    EXPECT_FALSE(task.IsStarted());
    // Asking for a result before the task is done throws and does not block or start it.
    EXPECT_THROW(task.Result(), std::logic_error);
    // Frames go by without registering a wait, because the body has not begun. The 0.1 s therefore
    // counts from Start, and one step is enough.
    host.StepFrames(3);
    EXPECT_EQ(host.WaiterCount(), 0u);
    task.Start();
    host.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
}

// Counts live instances: the task's frame owns one.
struct Tracked {
    static inline int alive = 0;
    Tracked() { ++alive; }
    // A copy would skip the counting constructor but still run the destructor, and the count would
    // fall too low.
    Tracked(const Tracked&) = delete;
    ~Tracked() { --alive; }
};

TEST(Tasks, DestroyingWaitingTasksLeavesNothingBehind) {
    {
        FrameHost host(Sim(0.1));
        {
            Task<> owned = []() -> Task<> {
                Tracked t;
                co_await WaitUntil([] { return false; });
            }();
            // Started but not forgotten, the task still belongs to the local variable. Leaving the
            // scope destroys its frame, which ends the Tracked inside it and takes its wait off
            // the host.
            owned.Start();
            EXPECT_EQ(Tracked::alive, 1);
            EXPECT_EQ(host.WaiterCount(), 1u);
        }
        EXPECT_EQ(Tracked::alive, 0);
        EXPECT_EQ(host.WaiterCount(), 0u);
        // A wait left registered would make this step touch a destroyed frame.
        host.Step();

        // A forgotten task still waiting (through a child) ends with its host.
        [](CancellationToken) -> Task<> {
            Tracked t;
            co_await []() -> Task<> {
                Tracked inner;
                // Far longer than the test runs, so only the host's end can finish this task.
                co_await Delay(1e9);
            }();
        }({}).Forget();
        // One instance in the parent's frame and one in the child's; both must go when the host
        // does.
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Tasks, WaitingWithoutAFrameHostFailsTheTask) {
    // The test relies on earlier tests having destroyed their hosts.
    ASSERT_EQ(FrameHost::Current(), nullptr);
    std::string error;
    SetTaskFailureHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::logic_error& ex) {
            error = ex.what();
        }
    });
    // The missing host makes the await throw inside the task, so the error reaches the handler
    // during Forget and not the caller.
    []() -> Task<> { co_await NextFrame(); }().Forget();
    SetTaskFailureHandler(nullptr);
    EXPECT_EQ(error, "No frame host is running.");
}

TEST(Tasks, WaitsDueInOneFrameResumeInRegistrationOrderWhateverTheirKind) {
    // Every wait here ends in frame 3: delays of different lengths (the later one shorter),
    // a cancellable delay, a wait-until and the third of three next-frame waits, registered during frame 2.
    FrameHost host(Sim(1.0 / 60));
    CancellationSource source;
    std::vector<std::string> order;
    // Each task gets its own copy of this closure, but all copies write to the same vector.
    auto note = [&order](std::string name) { order.push_back(std::move(name) + "@" + std::to_string(FrameHost::Require().FrameCount())); };
    [](auto note) -> Task<> {
        co_await Delay(0.05);
        note("delay 0.05");
    }(note).Forget();
    [](auto note) -> Task<> {
        co_await WaitUntil([] { return FrameHost::Require().FrameCount() >= 3; });
        note("wait-until");
    }(note).Forget();
    [](auto note, CancellationToken token) -> Task<> {
        co_await Delay(0.05, token);
        note("cancellable delay");
    }(note, source.Token()).Forget();
    [](auto note) -> Task<> {
        // Two frames give 0.033 s and three give 0.05, so 0.04 and 0.045 fall due in frame 3 just
        // as 0.05 does.
        co_await Delay(0.04);
        note("delay 0.04");
    }(note).Forget();
    [](auto note) -> Task<> {
        co_await DelayUnscaled(0.045);
        note("unscaled delay");
    }(note).Forget();
    [](auto note) -> Task<> {
        co_await NextFrame();
        co_await NextFrame();
        co_await NextFrame();
        note("three next frames");
    }(note).Forget();
    host.StepFrames(4);
    // Sorting by length or grouping by kind would change this order. The chain of next-frame waits
    // comes last because its third wait was registered in frame 2, after all the others.
    EXPECT_EQ(order, (std::vector<std::string>{"delay 0.05@3", "wait-until@3", "cancellable delay@3", "delay 0.04@3",
                                                "unscaled delay@3", "three next frames@3"}));
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST(Tasks, ADelayEndedByATaskResumedBeforeItInTheSameFrameNeverResumes) {
    FrameHost host(Sim(0.1));
    std::vector<std::string> order;
    // Created first so that the other task can hold a reference to it, but started last so that
    // its wait is registered second. Both waits are due in frame 1.
    Task<> second = [](std::vector<std::string>& order) -> Task<> {
        co_await Delay(0.1);
        order.push_back("second");
    }(order);
    [](std::vector<std::string>& order, Task<>& second) -> Task<> {
        co_await Delay(0.1);
        order.push_back("first");
        // Assigning an empty task destroys the waiting frame while the host is still resuming this
        // frame's waits. The host must then skip the entry and not resume a dead coroutine.
        second = Task<>();  // ends the other waiting task
    }(order, second).Forget();
    second.Start();
    host.StepFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST(Tasks, ADelayOfNoNumberNeverEnds) {
    FrameHost host(Sim(1.0));
    bool done = false;
    [](bool& done) -> Task<> {
        // Ordered comparisons with NaN are false, so a delay of this length has no moment at which
        // it counts as reached.
        co_await Delay(std::numeric_limits<double>::quiet_NaN());
        done = true;
    }(done).Forget();
    // An ordinary delay beside it ends in frame 1, which shows that the endless one does not hold
    // up other waits; the one waiter left at the end is the NaN delay.
    [](bool&) -> Task<> { co_await Delay(1); }(done).Forget();
    host.StepFrames(100);
    EXPECT_FALSE(done);
    EXPECT_EQ(host.WaiterCount(), 1u);
}

TEST(Tasks, ManyWaitingTasksResumeInRegistrationOrder) {
    FrameHost host(Sim(1.0 / 60));
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        [](int i, std::vector<int>& order) -> Task<> {
            // All five waits end in the same step, so only the order of registration can decide
            // the order of the numbers.
            co_await NextFrame();
            order.push_back(i);
        }(i, order).Forget();
    }
    host.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace tapcast::platform
