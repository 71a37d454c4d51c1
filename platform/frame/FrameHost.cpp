/*
 * Drives the game loop one Step at a time: time moves, components join and start, then fixed
 * steps, updates, waits and end-of-frame work run, with component, hook and posted calls going
 * through Guard. Changes made mid-frame are parked: added components sit in a pending list,
 * removed ones and hooks are only marked, and Compact erases them once no loop is walking the
 * vectors. Waits carry stamps from one rising counter, which settles both who may run this frame
 * and in what order. The step lists hold indices into components_, so they must be rebuilt
 * whenever that vector shrinks.
 */
#include "platform/frame/FrameHost.h"
#include "platform/frame/RunNote.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/console/Console.h"

namespace tapcast::platform {

namespace {

std::atomic<FrameHost*> g_current{nullptr};

// Sums of frame deltas are compared with a little slack so that, say, 6 × (1/60) counts
// as the 0.1 s it stands for.
constexpr double kTimeSlack = 1e-9;

// Rethrowing is the way to reach the message behind an exception_ptr. The pointer must hold an
// exception, since rethrowing a null one is undefined.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

FrameHost::FrameHost(FrameHostSettings settings)
    : settings_(settings), clock_(settings.simulatedStart, settings.simulatedUtcOffset) {
    if (settings_.fixedDelta <= 0) throw std::logic_error("FrameHost: the fixed delta must be positive");
    if (settings_.simulatedDelta < 0) throw std::logic_error("FrameHost: the simulated delta must not be negative");
    // Comes after the checks: a constructor that throws runs no destructor, so a refused host
    // registered earlier would stay behind as a dangling current one.
    if (g_current.load(std::memory_order_acquire) == nullptr) MakeCurrent();
}

FrameHost::~FrameHost() {
    // Destroying a detached task ends every task it awaits; their waiters unlink themselves.
    while (FrameLink* root = roots_.Front()) {
        // Unlinked before Abandon, so each pass moves on; the front is read afresh because
        // abandoning one root may end others.
        root->Unlink();
        static_cast<FrameRoot*>(root)->Abandon();
    }
    FrameHost* self = this;
    // Clears the current host only if it is still this one; a host made current later stays. The
    // clock is tested separately, because clock_ dies with this object whoever is current.
    g_current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    if (&Clock::Current() == &clock_) Clock::Set(nullptr);
}

FrameHost* FrameHost::Current() { return g_current.load(std::memory_order_acquire); }

FrameHost& FrameHost::Require() {
    FrameHost* host = Current();
    if (host == nullptr) throw std::logic_error("No frame host is running.");
    return *host;
}

// A real-time host drops the process clock only when it is the previous host's simulated one; a
// clock set by other code is left alone.
void FrameHost::MakeCurrent() {
    FrameHost* previous = g_current.exchange(this, std::memory_order_acq_rel);
    if (settings_.mode == FrameMode::Simulated) {
        Clock::Set(&clock_);
    } else if (previous != nullptr && previous != this && &Clock::Current() == &previous->clock_) {
        Clock::Set(nullptr);
    }
}

void FrameHost::Add(IFrameComponent& component) { pendingComponents_.push_back({&component, false}); }

// Entries are nulled, not erased, in both lists: the step lists and any running loop hold indices
// that an erase would shift. Each loop skips null entries, and Compact erases them at the end of
// the next completed step.
void FrameHost::Remove(IFrameComponent& component) {
    if (startup_ == &component) startup_ = nullptr;
    for (auto* list : {&components_, &pendingComponents_}) {
        for (auto& entry : *list) {
            if (entry.component == &component) {
                entry.component = nullptr;
                componentsRemoved_ = true;
            }
        }
    }
}

// Start runs again for whatever is set here, even the same component. A former start-up component
// that also has an ordinary entry was skipped by the start loop, so that loop must look again.
void FrameHost::SetStartupComponent(IFrameComponent* component) {
    InvalidateActiveLists();
    startup_ = component;
    startupStarted_ = false;
}

// Ids count up from 1, so 0 is never handed out.
FrameHost::HookId FrameHost::AddHook(FrameHook phase, std::function<void()> hook) {
    const HookId id = ++lastHookId_;
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook), false}));
    return id;
}

// Only marks the hook, since it may be removing itself while its function runs. An unknown or
// already removed id gives false.
bool FrameHost::RemoveHook(HookId id) {
    for (auto& hook : hooks_) {
        if (hook->id == id && !hook->removed) {
            hook->removed = true;
            hooksRemoved_ = true;
            return true;
        }
    }
    return false;
}

template <class Call>
void FrameHost::Guard(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportException(std::current_exception(), where);
    }
}

// With `running` false, inactive, unstarted and still pending components are called too. Pointers
// are copied out before each call, because the call may remove the component.
template <class Call>
void FrameHost::ForEachComponent(bool running, Call&& call) {
    if (startup_ != nullptr && (!running || (startupStarted_ && startup_->IsActiveAndEnabled()))) {
        IFrameComponent* component = startup_;
        call(*component);
    }
    // By index: a call may add components (they wait in the pending list while stepping).
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Entry entry = components_[i];
        if (entry.component == nullptr || entry.component == startup_) continue;
        if (running && (!entry.started || !entry.component->IsActiveAndEnabled())) continue;
        call(*entry.component);
    }
    if (!running) {
        // The size is read on each pass, so a component added by one of these calls is reached as
        // well.
        for (std::size_t i = 0; i < pendingComponents_.size(); ++i) {
            IFrameComponent* component = pendingComponents_[i].component;
            if (component != nullptr && component != startup_) call(*component);
        }
    }
}

std::vector<std::uint32_t>& FrameHost::StepList(std::uint8_t step) {
    if (step == IFrameComponent::kFixedStep) return fixedList_;
    if (step == IFrameComponent::kUpdateStep) return updateList_;
    return endOfFrameList_;
}

FrameHost::ActiveList& FrameHost::StepActive(std::uint8_t step) {
    if (step == IFrameComponent::kFixedStep) return fixedActive_;
    if (step == IFrameComponent::kUpdateStep) return updateActive_;
    return endOfFrameActive_;
}

// Needed when entries, their order or their started flags change, because the activity generation
// does not move for those.
void FrameHost::InvalidateActiveLists() {
    fixedActive_.valid = updateActive_.valid = endOfFrameActive_.valid = false;
    startsSettled_ = false;
}

// Components that report their activity are tested once per generation and then called from the
// cached positions; the others stay in the cache and are asked before each call. The generation is
// read after the start-up component ran, so a change it made is already covered.
template <class Call>
void FrameHost::ForEachWithStep(std::uint8_t step, Call&& call) {
    if (startup_ != nullptr && startupStarted_ && startup_->IsActiveAndEnabled()) {
        IFrameComponent* component = startup_;
        call(*component);
    }
    // Lists and entries change only at the frame's start and end; a call may null an entry.
    const std::vector<std::uint32_t>& list = StepList(step);
    auto runAt = [&](std::size_t position, bool knownActive) {
        const std::uint32_t index = list[position];
        IFrameComponent* component = components_[index].component;
        if (component == nullptr || component == startup_) return;
        if (!components_[index].started) return;
        if (!(knownActive && component->reportsActivity_) && !component->IsActiveAndEnabled()) return;
        call(*component);
        // The entry is compared again before the component is read: the call may have removed it,
        // and it may no longer exist. A set bit means the default step ran, so Compact will
        // rebuild the lists without it.
        if (components_[index].component == component && (component->keptDefaults_ & step) != 0)
            stepListsStale_ = true;
    };
    // The components found active when no activity has changed since: the others are left
    // out without asking them, until a change, after which the pass asks each one again.
    ActiveList& active = StepActive(step);
    const std::uint64_t generation = IFrameComponent::activityGeneration_;
    if (!active.valid || active.generation != generation) {
        active.positions.clear();
        for (std::size_t p = 0; p < list.size(); ++p) {
            const Entry& entry = components_[list[p]];
            if (entry.component == nullptr || !entry.started) continue;
            if (entry.component->reportsActivity_ && !entry.component->IsActiveAndEnabled()) continue;
            active.positions.push_back(static_cast<std::uint32_t>(p));
        }
        active.generation = generation;
        active.valid = true;
    }
    std::size_t rest = list.size();
    for (const std::uint32_t position : active.positions) {
        runAt(position, true);
        // The cache no longer holds, so the rest of the list is asked directly. With positions 0
        // to 4 and 1 and 3 active, a call at 1 that activates 2 sets rest to 2: 2, 3 and 4 are
        // asked, and 2 still gets this step.
        if (IFrameComponent::activityGeneration_ != generation) {
            rest = position + 1;
            break;
        }
    }
    for (std::size_t p = rest; p < list.size(); ++p) runAt(p, false);
}

// Indices are appended in rising order, which keeps each list in creation order. A new component
// has no default bits yet, so it enters all three lists and leaves one only after that default
// step has run.
void FrameHost::AppendToStepLists(std::size_t from) {
    InvalidateActiveLists();
    for (std::size_t i = from; i < components_.size(); ++i) {
        const IFrameComponent* component = components_[i].component;
        if (component == nullptr) continue;
        for (const std::uint8_t step :
             {IFrameComponent::kFixedStep, IFrameComponent::kUpdateStep, IFrameComponent::kEndOfFrameStep})
            if ((component->keptDefaults_ & step) == 0) StepList(step).push_back(static_cast<std::uint32_t>(i));
    }
}

void FrameHost::RebuildStepLists() {
    InvalidateActiveLists();
    fixedList_.clear();
    updateList_.clear();
    endOfFrameList_.clear();
    AppendToStepLists(0);
    stepListsStale_ = false;
}

// Returns at once while nothing can have become startable. An inactive component that does not
// report changes keeps the pass unsettled, since its activation would go unnoticed.
void FrameHost::StartComponents() {
    const std::uint64_t generation = IFrameComponent::activityGeneration_;
    if (startsSettled_ && startsGeneration_ == generation) return;
    bool settled = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Entry& entry = components_[i];
        if (entry.component == nullptr || entry.started || entry.component == startup_) continue;
        if (!entry.component->IsActiveAndEnabled()) {
            if (!entry.component->reportsActivity_) settled = false;
            continue;
        }
        // Set before the call, so a Start that throws is reported once and not repeated next
        // frame.
        entry.started = true;
        InvalidateActiveLists();
        IFrameComponent* component = entry.component;
        Guard("Start", [&] { component->Start(); });
    }
    // A change made by a Start may have activated one the loop had passed.
    startsSettled_ = settled && IFrameComponent::activityGeneration_ == generation;
    startsGeneration_ = generation;
}

// The size is read on each pass, so a hook added by a hook of the same phase already runs in this
// pass.
void FrameHost::RunHooks(FrameHook phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        Hook* hook = hooks_[i].get();
        if (hook->removed || hook->phase != phase) continue;
        Guard("hook", hook->call);
    }
}

void FrameHost::RunPosted() {
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return;
        // Swapped out under the lock and run without it: a posted call may post again without
        // deadlock, and the new call waits for the next frame.
        postedRunning_.swap(posted_);
    }
    for (auto& call : postedRunning_) Guard("posted call", call);
    postedRunning_.clear();
}

// Merges two sequences by stamp: the listed waiters and the timed ones that fell due. With update
// waiters 3 and 8 and a due timed waiter 5, they are taken as 3, 5, 8; the last line resumes timed
// ones newer than the whole list. End-of-frame waits take no timed ones.
void FrameHost::RunWaiters(FrameList& list, std::uint64_t dueBefore) {
    const bool withTimed = &list == &updateWaiters_;
    if (withTimed) {
        MoveDueTimed(scaledTimed_, time_.value, dueBefore);
        MoveDueTimed(unscaledTimed_, unscaledTime_.value, dueBefore);
    }
    list.Walk([&](FrameLink& link) {
        auto& waiter = static_cast<FrameWaiter&>(link);
        if (withTimed) ResumeDueTimed(waiter.stamp);
        if (waiter.stamp >= dueBefore) return;
        if (!waiter.Poll(*this)) return;
        // Unlinked first, because Resume hands control to the waiting task and the waiter is not
        // touched afterwards.
        waiter.Unlink();
        waiter.Resume();
    });
    if (withTimed) ResumeDueTimed(dueBefore);
}

void FrameHost::MoveDueTimed(FrameList& timed, double now, std::uint64_t dueBefore) {
    // Sorted by due time: the walk stops at the first one not due. One registered in this
    // frame is due from the next frame on.
    FrameLink* link = timed.Front();
    while (link != nullptr && static_cast<FrameWaiter*>(link)->dueAt <= now) {
        auto* waiter = static_cast<FrameWaiter*>(link);
        link = timed.Next(*link);
        // A zero-second wait registered by a Start in this frame is already due by time, but its
        // stamp holds it back until the next frame.
        if (waiter->stamp >= dueBefore) continue;
        const std::uint64_t stamp = waiter->stamp;
        dueTimed_.InsertSorted(*waiter, [stamp](const FrameLink& other) {
            return static_cast<const FrameWaiter&>(other).stamp < stamp;
        });
    }
}

void FrameHost::ResumeDueTimed(std::uint64_t before) {
    // A resumed task may end others: each pass takes the front as it stands.
    while (FrameLink* link = dueTimed_.Front()) {
        auto* waiter = static_cast<FrameWaiter*>(link);
        if (waiter->stamp >= before) return;
        waiter->Unlink();
        waiter->Resume();
    }
}

// The slot counts from the previous frame's start: at 60 frames per second, a frame that took 10
// ms sleeps about 6.7 ms. A late frame does not sleep, and later slots count from its actual
// start, so lost time is not caught up.
void FrameHost::WaitForSlot() {
    if (!haveLastFrameStart_ || settings_.targetFrameRate <= 0) return;
    const auto slot = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / settings_.targetFrameRate));
    std::this_thread::sleep_until(lastFrameStart_ + slot);
}

// The exchange consumes each request once; of several pause requests between frames, only the last
// counts.
void FrameHost::ApplyRequests() {
    const int pause = pauseRequest_.exchange(-1, std::memory_order_acq_rel);
    if (pause >= 0) Pause(pause == 1);
    if (quitRequest_.exchange(false, std::memory_order_acq_rel)) Quit();
}

// Erasing shifts the indices, so the rebuild must follow it.
void FrameHost::Compact() {
    if (componentsRemoved_) {
        std::erase_if(components_, [](const Entry& e) { return e.component == nullptr; });
        componentsRemoved_ = false;
        stepListsStale_ = true;
    }
    if (stepListsStale_) RebuildStepLists();
    if (hooksRemoved_) {
        std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
        hooksRemoved_ = false;
    }
}

bool FrameHost::Step() {
    // Tested before the requests are taken, so a refused nested call consumes none.
    if (inStep_) throw std::logic_error("FrameHost: Step called during a frame step");
    ApplyRequests();
    if (paused_ || quit_) return false;
    inStep_ = true;

    // 0. time
    double unscaled = settings_.simulatedDelta;
    if (settings_.mode == FrameMode::RealTime) {
        WaitForSlot();
        const auto now = std::chrono::steady_clock::now();
        if (haveLastFrameStart_) {
            // With the defaults, a 2 s stall counts as 1/3 s, about 16 fixed steps instead of 100.
            unscaled = std::min(std::chrono::duration<double>(now - lastFrameStart_).count(), settings_.maximumDelta);
        } else {
            unscaled = settings_.targetFrameRate > 0 ? 1.0 / settings_.targetFrameRate : 0.0;
        }
        lastFrameStart_ = now;
        haveLastFrameStart_ = true;
    }
    ++frameCount_;
    unscaledDeltaTime_ = unscaled;
    deltaTime_ = unscaled * timeScale_;
    unscaledTime_.Add(unscaled);
    time_.Add(deltaTime_);
    if (settings_.mode == FrameMode::Simulated) {
        // By the rounded total, so the clocks never drift from the frame time.
        const auto total = std::llround(unscaledTime_.value * 1e9);
        // At 1/60 s the totals are 16666667, 33333333 and 50000000 ns, so the clock moves by
        // 16666667, 16666666 and 16666667. Only differences are added, so a jump made by a test is
        // kept.
        clock_.Advance(std::chrono::nanoseconds{total - clockAdvancedNanos_});
        clockAdvancedNanos_ = total;
    }
    // Taken before any Start runs: waits registered from here on get this stamp or a higher one
    // and stay out of this frame's routines phase.
    const std::uint64_t frameStamp = nextStamp_;

    if (!pendingComponents_.empty()) {
        const std::size_t joined = components_.size();
        for (const Entry& entry : pendingComponents_)
            if (entry.component != nullptr) components_.push_back(entry);
        pendingComponents_.clear();
        AppendToStepLists(joined);
    }
    if (startup_ != nullptr && !startupStarted_ && startup_->IsActiveAndEnabled()) {
        startupStarted_ = true;
        Guard("Start", [&] { startup_->Start(); });
    }
    StartComponents();

    // 1. fixed steps
    fixedAccumulator_ += deltaTime_;
    // With the defaults, 1/60 s is less than 0.02 s, so the first frame runs no fixed step and the
    // next five run one each: 5 steps in 0.1 s. The slack lets the sixth frame count despite
    // rounding.
    while (fixedAccumulator_ + kTimeSlack >= settings_.fixedDelta) {
        fixedAccumulator_ -= settings_.fixedDelta;
        fixedTime_ += settings_.fixedDelta;
        ForEachWithStep(IFrameComponent::kFixedStep, [&](IFrameComponent& c) { Guard("FixedUpdate", [&] { c.FixedUpdate(); }); });
    }

    // 2-4. input, start-up component, other components
    RunHooks(FrameHook::Input);
    ForEachWithStep(IFrameComponent::kUpdateStep, [&](IFrameComponent& c) { Guard("Update", [&] { c.Update(); }); });

    // 5. routines and tasks
    RunPosted();
    RunWaiters(updateWaiters_, frameStamp);

    // 6. animation
    RunHooks(FrameHook::Animation);

    // 7. end of frame
    RunHooks(FrameHook::Layout);
    ForEachWithStep(IFrameComponent::kEndOfFrameStep, [&](IFrameComponent& c) { Guard("OnEndOfFrame", [&] { c.OnEndOfFrame(); }); });
    // Reads the counter now, so waits added earlier in this frame are included, while one
    // registered by a task resumed here waits for the next frame.
    RunWaiters(endOfFrameWaiters_, nextStamp_);

    Compact();
    inStep_ = false;

    if (!afterStep_.empty()) {
        // Swapped so that a call deferred by one of these runs after the next step. inStep_ is
        // already cleared, so a Quit made here takes effect at once.
        afterStepRunning_.swap(afterStep_);
        for (auto& call : afterStepRunning_) Guard("deferred call", call);
        afterStepRunning_.clear();
    }
    if (quitRequested_ && !quit_) DoQuit();
    Console::Flush();
    return true;
}

void FrameHost::StepFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i)
        if (!Step()) return;
}

void FrameHost::StepFor(double seconds) {
    if (settings_.mode == FrameMode::Simulated && settings_.simulatedDelta > 0) {
        // Counted in frames: a sum of hundreds of thousands of deltas drifts.
        const double frames = std::ceil(seconds / settings_.simulatedDelta - 1e-6);
        if (frames > 0) StepFrames(static_cast<std::uint64_t>(frames));
        return;
    }
    const double end = unscaledTime_.value + seconds;
    while (unscaledTime_.value + kTimeSlack < end)
        if (!Step()) return;
}

bool FrameHost::StepUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    if (done()) return true;
    for (std::uint64_t i = 0; i < maxFrames; ++i) {
        // Step may have delivered a pause or quit before refusing, and those callbacks can make
        // the condition true.
        if (!Step()) return done();
        if (done()) return true;
    }
    return false;
}

void FrameHost::Run() {
    while (true) {
        ApplyRequests();
        if (quit_) return;
        if (paused_) {
            Console::Flush();
            // Without a target rate, 60 keeps the idle loop from dividing by zero or spinning.
            // Posted calls stay queued here, as only Step runs them.
            const int fps = settings_.targetFrameRate > 0 ? settings_.targetFrameRate : 60;
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / fps));
            continue;
        }
        Step();
    }
}

void FrameHost::Pause(bool paused) {
    paused_ = paused;
    // The next real-time frame then counts one nominal frame instead of the time spent paused. A
    // pause made inside a step still lets that frame finish.
    if (!paused) haveLastFrameStart_ = false;
    ForEachComponent(false, [&](IFrameComponent& c) { Guard("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void FrameHost::Quit() {
    quitRequested_ = true;
    if (!inStep_ && !quit_) DoQuit();
}

void FrameHost::DoQuit() {
    // Set before the callbacks, so a Quit called from one of them does not deliver the round
    // again.
    quit_ = true;
    ForEachComponent(false, [&](IFrameComponent& c) { Guard("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

void FrameHost::CallAfterStep(std::function<void()> call) { afterStep_.push_back(std::move(call)); }

void FrameHost::PostToMainThread(std::function<void()> call) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
}

// An empty handler brings back the console log.
void FrameHost::SetExceptionHandler(ExceptionHandler handler) { exceptionHandler_ = std::move(handler); }

void FrameHost::ReportException(std::exception_ptr error, std::string_view where) {
    // A systems run that threw left its note: the trace names the group and the system first.
    std::string trace;
    if (RunNote::IsSet()) {
        trace = "in " + RunNote::Describe() + "\n";
        // Cleared so that a later, unrelated exception is not blamed on the same run.
        RunNote::Clear();
    }
    trace += "in " + std::string(where);
    if (exceptionHandler_) {
        // The leading "in " is cut off: an exception from Update arrives as "Update". The view
        // points into a local string, so a handler that keeps the text must copy it.
        exceptionHandler_(error, std::string_view(trace).substr(3));
        return;
    }
    Console::LogException(Describe(error), trace);
}

// Negative values and NaN both fail the comparison and become 0.
void FrameHost::SetTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0.0; }

void FrameHost::SetFixedDeltaTime(double seconds) {
    // A zero step would keep the accumulator loop in Step from ever ending.
    if (seconds <= 0) throw std::logic_error("FrameHost: the fixed delta must be positive");
    settings_.fixedDelta = seconds;
}

void FrameHost::SetSimulatedDelta(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::logic_error("FrameHost: the simulated delta must be a finite number, not negative");
    settings_.simulatedDelta = seconds;
}

void FrameHost::AddUpdateWaiter(FrameWaiter& waiter) {
    // The counter is shared by all kinds of waits, and appending keeps this list sorted by stamp,
    // which the merge in RunWaiters relies on.
    waiter.stamp = nextStamp_++;
    updateWaiters_.PushBack(waiter);
}

void FrameHost::AddEndOfFrameWaiter(FrameWaiter& waiter) {
    waiter.stamp = nextStamp_++;
    endOfFrameWaiters_.PushBack(waiter);
}

void FrameHost::AddTimedWaiter(FrameWaiter& waiter, bool scaled, double seconds) {
    waiter.stamp = nextStamp_++;
    // Due when the time passed since now reaches the seconds, with the slack that lets six
    // frames of 1/60 s count as 0.1 s. A wait of no number never ends.
    const double now = scaled ? time_.value : unscaledTime_.value;
    // Infinity also keeps the sort order intact, as comparisons with NaN are all false.
    waiter.dueAt = std::isnan(seconds) ? std::numeric_limits<double>::infinity() : now + seconds - kTimeSlack;
    const double dueAt = waiter.dueAt;
    (scaled ? scaledTimed_ : unscaledTimed_).InsertSorted(waiter, [dueAt](const FrameLink& other) {
        // Equal due times keep the earlier registration in front.
        return static_cast<const FrameWaiter&>(other).dueAt <= dueAt;
    });
}

void FrameHost::AddRoot(FrameRoot& root) { roots_.PushBack(root); }

}  // namespace tapcast::platform
