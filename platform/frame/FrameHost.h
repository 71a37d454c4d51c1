#pragma once
// The frame loop of the stand-in engine. It steps one frame at a time, either in real time
// (each step waits for its slot at the target frame rate and measures the elapsed time) or
// in simulated time (a fixed delta per frame, as fast as the CPU allows; the simulated
// clocks move by the same delta), so tests can play hours in seconds.
//
// One frame, in this order:
//   0. time: frame count + 1; unscaled delta measured (or the simulated delta), scaled
//      delta = unscaled * time scale; in simulated mode the clocks advance by the unscaled
//      delta; components added since the last frame join; Start of every active component
//      not started yet (start-up component first, then creation order);
//   1. fixed steps: the scaled delta goes into an accumulator, and FixedUpdate of every
//      active component runs once per whole fixed step in it (0..n times);
//   2. Input hooks (input dispatch; its callbacks only add signals);
//   3. Update of the start-up component;
//   4. Update of the other active components, in creation order;
//   5. routines and tasks: calls posted from other threads, then waits registered before
//      this frame (next frame, delays, wait-until), in registration order;
//   6. Animation hooks (tweens, skeletons, animators, particles);
//   7. end of frame: Layout hooks, OnEndOfFrame of active components, then end-of-frame
//      waits registered before this phase began;
//   then, after the step itself: the calls deferred with CallAfterStep, and a requested Quit.
// An exception escaping a component, hook or posted call goes to the exception handler
// (default: the console's exception log) and the frame goes on.
//
// A process-wide current host stands for the engine: tasks and the logger find it through
// Current(). A new host becomes current when there is none; in simulated mode the current
// host's clock is the process clock (platform/time/Clock.h).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/frame/FrameWaiter.h"
#include "platform/time/SimulatedClock.h"

namespace tapcast::platform {

class IFrameComponent {
public:
    virtual ~IFrameComponent() = default;
    // Active in the hierarchy and enabled; an inactive component gets no steps and its
    // Start waits until it is first active.
    virtual bool IsActiveAndEnabled() const { return true; }
    virtual void Start() {}
    // The steps do nothing unless overridden. A default step notes that it ran, and the host
    // stops calling that step of the component (its type, and so its steps, never change).
    virtual void FixedUpdate() { keptDefaults_ |= kFixedStep; }
    virtual void Update() { keptDefaults_ |= kUpdateStep; }
    virtual void OnEndOfFrame() { keptDefaults_ |= kEndOfFrameStep; }
    // Delivered whatever the component's active state, as the engine does.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Moves on with every change of a reporting component's IsActiveAndEnabled (this thread's
    // components; the host's components all live on its thread).
    static void NoteActivityChange() { ++activityGeneration_; }

protected:
    // Promises that every change of IsActiveAndEnabled() calls NoteActivityChange(): the host
    // then tests the state again only after such a change, not before every step.
    void ReportActivityChanges() { reportsActivity_ = true; }

private:
    friend class FrameHost;
    static inline thread_local std::uint64_t activityGeneration_ = 0;
    bool reportsActivity_ = false;
    static constexpr std::uint8_t kFixedStep = 1;
    static constexpr std::uint8_t kUpdateStep = 2;
    static constexpr std::uint8_t kEndOfFrameStep = 4;
    std::uint8_t keptDefaults_ = 0;  // the steps found not overridden
};

enum class FrameMode { RealTime, Simulated };
enum class FrameHook { Input, Animation, Layout };

struct FrameHostSettings {
    FrameMode mode = FrameMode::Simulated;
    int targetFrameRate = 60;              // <= 0: no pacing in real time
    double simulatedDelta = 1.0 / 60.0;    // seconds per simulated frame
    double fixedDelta = 0.02;              // seconds per fixed step
    double maximumDelta = 1.0 / 3.0;       // cap of a measured real-time delta
    UtcTime simulatedStart = SimulatedClock::DefaultStart();
    std::chrono::seconds simulatedUtcOffset{0};
};

class FrameHost {
public:
    using HookId = std::uint64_t;
    using ExceptionHandler = std::function<void(std::exception_ptr, std::string_view where)>;

    explicit FrameHost(FrameHostSettings settings = {});
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;
    // Ends the detached tasks still waiting on this host.
    ~FrameHost();

    static FrameHost* Current();
    // Throws std::logic_error when there is no current host.
    static FrameHost& Require();
    void MakeCurrent();

    // Components are not owned; a component must be removed before it is destroyed.
    // Added or removed during a step: it joins at the next frame / gets no further call.
    void Add(IFrameComponent& component);
    void Remove(IFrameComponent& component);
    // The start-up component: started and updated before the others (not in creation order).
    void SetStartupComponent(IFrameComponent* component);

    HookId AddHook(FrameHook phase, std::function<void()> hook);
    bool RemoveHook(HookId id);

    // One frame. False (and nothing happens) while paused or after Quit.
    bool Step();
    void StepFrames(std::uint64_t frames);
    // Steps until `seconds` of unscaled frame time have passed.
    void StepFor(double seconds);
    // Steps until `done` holds (tested after each frame) or `maxFrames` frames ran.
    bool StepUntil(const std::function<bool()>& done, std::uint64_t maxFrames);
    // Steps until Quit; while paused it idles at the frame rate.
    void Run();

    // OnApplicationPause(paused) of every component; while paused no frame steps. Each call
    // is delivered, a repeated one too. After a resume the real-time delta starts afresh.
    void Pause(bool paused);
    void Resume() { Pause(false); }
    bool IsPaused() const { return paused_; }
    // Safe from any thread and from a signal handler: applied on the main thread before the
    // next frame (Run applies them while idling too).
    void RequestPause(bool paused) { pauseRequest_.store(paused ? 1 : 0, std::memory_order_release); }
    void RequestQuit() { quitRequest_.store(true, std::memory_order_release); }
    // OnApplicationQuit of every component, then no more frames; inside a step it happens
    // after the step.
    void Quit();
    bool IsQuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return quit_; }

    // Runs after the current step returns (after the next one when called between steps).
    void CallAfterStep(std::function<void()> call);
    // Thread-safe: runs on the main thread at the routines phase of the next frame.
    void PostToMainThread(std::function<void()> call);

    void SetExceptionHandler(ExceptionHandler handler);
    void ReportException(std::exception_ptr error, std::string_view where);

    // Time of the current (last stepped) frame.
    std::uint64_t FrameCount() const { return frameCount_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double Time() const { return time_.value; }            // scaled, since the first frame
    double UnscaledTime() const { return unscaledTime_.value; }
    double FixedTime() const { return fixedTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale);                        // 0 stops scaled time
    double FixedDeltaTime() const { return settings_.fixedDelta; }
    void SetFixedDeltaTime(double seconds);
    int TargetFrameRate() const { return settings_.targetFrameRate; }
    void SetTargetFrameRate(int fps) { settings_.targetFrameRate = fps; }
    double SimulatedDelta() const { return settings_.simulatedDelta; }
    void SetSimulatedDelta(double seconds);
    FrameMode Mode() const { return settings_.mode; }
    bool InStep() const { return inStep_; }
    // The simulated clocks (moved by simulated frames; tests may jump them). Null in real time.
    SimulatedClock* SimClock() { return settings_.mode == FrameMode::Simulated ? &clock_ : nullptr; }

    // For the task layer: a waiter added now is first polled in the next frame's routines
    // phase (AddUpdateWaiter) or in this frame's end-of-frame phase when added before it
    // began (AddEndOfFrameWaiter).
    void AddUpdateWaiter(FrameWaiter& waiter);
    void AddEndOfFrameWaiter(FrameWaiter& waiter);
    // A waiter due once `seconds` of scaled (or unscaled) frame time have passed, counted from
    // the next frame on; resumed in the routines phase in registration order among the other
    // waiters, as an update waiter whose Poll turned true then. It is never polled, so it
    // must not end any other way (a cancellable wait is an update waiter).
    void AddTimedWaiter(FrameWaiter& waiter, bool scaled, double seconds);
    void AddRoot(FrameRoot& root);
    std::size_t WaiterCount() const {
        return updateWaiters_.Size() + endOfFrameWaiters_.Size() + scaledTimed_.Size() + unscaledTimed_.Size() +
               dueTimed_.Size();
    }

private:
    struct Entry {
        IFrameComponent* component;
        bool started;
    };
    struct Hook {
        HookId id;
        FrameHook phase;
        std::function<void()> call;
        bool removed;
    };

    template <class Call>
    void Guard(std::string_view where, Call&& call);
    // Start-up component first, then creation order; `running` limits it to started, active ones.
    template <class Call>
    void ForEachComponent(bool running, Call&& call);
    // One step of every started, active component that has it (start-up component first,
    // then creation order): the components that kept the step's default are left out.
    template <class Call>
    void ForEachWithStep(std::uint8_t step, Call&& call);
    std::vector<std::uint32_t>& StepList(std::uint8_t step);
    // The positions in a step list of the started components found active at `generation`
    // (every component that does not report its activity changes is in).
    struct ActiveList {
        std::vector<std::uint32_t> positions;
        std::uint64_t generation = 0;
        bool valid = false;
    };
    ActiveList& StepActive(std::uint8_t step);
    void InvalidateActiveLists();
    void StartComponents();
    void MoveDueTimed(FrameList& timed, double now, std::uint64_t dueBefore);
    void ResumeDueTimed(std::uint64_t before);
    void AppendToStepLists(std::size_t from);
    void RebuildStepLists();
    void RunHooks(FrameHook phase);
    void RunPosted();
    void RunWaiters(FrameList& list, std::uint64_t dueBefore);
    void DoQuit();
    void WaitForSlot();
    void ApplyRequests();
    void Compact();

    FrameHostSettings settings_;
    SimulatedClock clock_;

    IFrameComponent* startup_ = nullptr;
    bool startupStarted_ = false;
    std::vector<Entry> components_;
    std::vector<Entry> pendingComponents_;
    bool componentsRemoved_ = false;
    // Indices into components_, in creation order, of the components each step calls.
    std::vector<std::uint32_t> fixedList_;
    std::vector<std::uint32_t> updateList_;
    std::vector<std::uint32_t> endOfFrameList_;
    bool stepListsStale_ = false;
    ActiveList fixedActive_;
    ActiveList updateActive_;
    ActiveList endOfFrameActive_;
    // Set when a whole pass of the start loop saw no activity change and left only reporting
    // components unstarted: until the next join or change there is nothing to start.
    bool startsSettled_ = false;
    std::uint64_t startsGeneration_ = 0;

    std::vector<std::unique_ptr<Hook>> hooks_;  // boxed: a hook may add hooks while it runs
    HookId lastHookId_ = 0;
    bool hooksRemoved_ = false;

    FrameList updateWaiters_;
    FrameList endOfFrameWaiters_;
    FrameList scaledTimed_;    // timed waiters, by due time
    FrameList unscaledTimed_;
    FrameList dueTimed_;       // due this frame, by registration order
    FrameList roots_;
    std::uint64_t nextStamp_ = 1;

    std::vector<std::function<void()>> afterStep_;
    std::vector<std::function<void()>> afterStepRunning_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedRunning_;

    ExceptionHandler exceptionHandler_;

    std::uint64_t frameCount_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    // Compensated sums: hours of 1/60 s frames add up without drift.
    struct TimeSum {
        double value = 0;
        double carry = 0;
        void Add(double x) {
            const double y = x - carry;
            const double t = value + y;
            carry = (t - value) - y;
            value = t;
        }
    };
    TimeSum time_;
    TimeSum unscaledTime_;
    long long clockAdvancedNanos_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double timeScale_ = 1;

    bool inStep_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool haveLastFrameStart_ = false;
    std::atomic<int> pauseRequest_{-1};
    std::atomic<bool> quitRequest_{false};
    std::chrono::steady_clock::time_point lastFrameStart_{};
};

}  // namespace tapcast::platform
