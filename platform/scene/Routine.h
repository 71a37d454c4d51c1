#pragma once
// Routines: coroutines owned by a behaviour, stepped by the frame loop with the waits of
// platform/tasks (NextFrame, EndOfFrame, Delay, DelayUnscaled, WaitUntil), and ended
// together when their owner is disabled or destroyed.
//
//   Routine Countdown(Label& label, int seconds) {
//       for (int i = seconds; i > 0; --i) { label.SetText(std::to_string(i)); co_await Delay(1); }
//   }
//   RoutineHandle h = StartRoutine(Countdown(*label_, 3));
//
// A routine starts at once and runs up to its first wait. It may await another Routine,
// which then runs as its part (stopping the owner ends both). A routine is ended where it
// waits: its frame is destroyed, so its locals are destroyed and it never resumes. A routine
// that stops itself (or disables its owner) runs on until its next wait, and ends there.
// An exception escaping a routine ends it and goes to the frame host's exception handler.
// Awaiting a Task inside a routine is refused at compile time: a task's own waits could not
// be ended with the routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform::scene {

// The platform waits, usable unqualified inside routines of this namespace.
using platform::Delay;
using platform::DelayMs;
using platform::DelayUnscaled;
using platform::EndOfFrame;
using platform::NextFrame;
using platform::WaitUntil;

class RoutineRunner;

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is dropped.
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

class Routine::promise_type {
public:
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

    struct InitialAwaiter {
        promise_type& self;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { self.running_ = true; }
    };
    InitialAwaiter initial_suspend() noexcept { return {*this}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void return_void() noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    // Every wait of a routine goes through this guard: it knows when the routine runs, and
    // ends the routine at the wait when a stop was asked meanwhile.
    template <class Inner>
    struct Guarded {
        Inner inner;
        promise_type& self;
        bool await_ready() {
            if (self.root_->stopRequested_) return false;
            return inner.await_ready();
        }
        std::coroutine_handle<> await_suspend(Handle handle) {
            self.running_ = false;
            if (self.root_->stopRequested_) return self.EndStopped();
            using Result = decltype(inner.await_suspend(handle));
            if constexpr (std::is_void_v<Result>) {
                inner.await_suspend(handle);
                return std::noop_coroutine();
            } else if constexpr (std::is_same_v<Result, bool>) {
                if (inner.await_suspend(handle)) return std::noop_coroutine();
                return handle;
            } else {
                return inner.await_suspend(handle);
            }
        }
        decltype(auto) await_resume() {
            self.running_ = true;
            return inner.await_resume();
        }
    };

    // A nested routine: started now, resuming this one when it ends.
    struct ChildAwaiter {
        Routine& child;
        promise_type& self;
        bool await_ready() const noexcept { return !self.root_->stopRequested_ && !child.handle_; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume();
    };

    template <class A>
    auto await_transform(A&& awaitable) {
        if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
            using Awaiter = decltype(std::forward<A>(awaitable).operator co_await());
            return Guarded<Awaiter>{std::forward<A>(awaitable).operator co_await(), *this};
        } else {
            return Guarded<A&>{awaitable, *this};
        }
    }
    template <class T>
    void await_transform(Task<T>&&) = delete;
    template <class T>
    void await_transform(Task<T>&) = delete;
    ChildAwaiter await_transform(Routine&& child) noexcept { return {child, *this}; }
    ChildAwaiter await_transform(Routine& child) noexcept { return {child, *this}; }

private:
    friend class Routine;
    friend class RoutineRunner;

    // The whole chain (this routine and what it awaits) gives up: destroyed by its runner.
    std::coroutine_handle<> EndStopped() noexcept;
    bool ChainRunning() const noexcept;

    promise_type* root_ = this;
    promise_type* parent_ = nullptr;
    promise_type* child_ = nullptr;
    std::coroutine_handle<> continuation_;
    bool running_ = false;
    std::exception_ptr error_;
    // Root only.
    RoutineRunner* runner_ = nullptr;
    std::uint64_t id_ = 0;
    bool stopRequested_ = false;
};

// Names a started routine; empty when the routine could not start.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The routines of one owner.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Ends every routine; none may be running at that moment.
    ~RoutineRunner();

    // Runs it up to its first wait. `name` serves the delayed named calls.
    RoutineHandle Start(Routine routine, std::string name = {});
    // Ends it (at its next wait when it is the one running). False when it is not running.
    bool Stop(RoutineHandle handle);
    void StopAll();
    void StopNamed(std::string_view name);
    bool IsRunning(RoutineHandle handle) const;
    bool HasNamed(std::string_view name) const;
    std::size_t Count() const;

private:
    friend class Routine::promise_type;

    struct Record {
        std::uint64_t id;
        Routine::Handle root;
        std::string name;
    };

    // Removes the record and destroys the root's frame (and with it the whole chain).
    void End(std::uint64_t id);
    void StopRecord(std::size_t index, std::vector<std::uint64_t>& toEnd);
    std::size_t Find(std::uint64_t id) const;

    std::vector<Record> records_;
    std::uint64_t lastId_ = 0;
};

}  // namespace tapcast::platform::scene
