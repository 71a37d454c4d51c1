#pragma once
// Asynchronous tasks on C++20 coroutines, resumed by the frame host on the main thread.
//
//   Task<int> LoadCount() { co_await Delay(0.5); co_return 3; }
//   Task<> Startup() { const int n = co_await LoadCount(); ... }
//   Startup().Forget();   // fire-and-forget: starts now, failures are reported
//
// A task is lazy: it starts when awaited, started or forgotten. Awaiting one runs it to its
// end and gives its value or rethrows its exception. Destroying a task that has not ended
// ends it where it waits (its waits leave the frame host). A forgotten task ends with its
// frame host: a host being destroyed destroys the detached tasks still waiting on it.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

// An exception that escaped a forgotten task goes here; OperationCanceled does not.
// The default writes the exception's text to the console's error log.
using TaskFailureHandler = std::function<void(std::exception_ptr)>;
void SetTaskFailureHandler(TaskFailureHandler handler);  // empty: the default
void ReportTaskFailure(std::exception_ptr error);

template <class T = void>
class Task;

namespace detail {

class PromiseBase : public FrameRoot {
public:
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            PromiseBase& promise = handle.promise();
            if (promise.continuation_) return promise.continuation_;
            if (promise.detached_) {
                std::exception_ptr error = promise.error_;
                handle.destroy();
                if (error) ReportTaskFailure(error);
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    bool started_ = false;
    bool detached_ = false;
    std::coroutine_handle<> continuation_;
    std::exception_ptr error_;

protected:
    void RethrowIfFailed() const {
        if (error_) std::rethrow_exception(error_);
    }
};

template <class T>
class Promise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }
    void Abandon() noexcept override { std::coroutine_handle<Promise>::from_promise(*this).destroy(); }

private:
    std::optional<T> value_;
};

template <>
class Promise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
    void Abandon() noexcept override { std::coroutine_handle<Promise>::from_promise(*this).destroy(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsStarted() const { return handle_ && handle_.promise().started_; }
    bool IsDone() const { return handle_ && handle_.done(); }

    // Runs it now up to its first wait (nothing when already started).
    void Start() {
        if (!handle_) throw std::logic_error("Task: empty task");
        auto& promise = handle_.promise();
        if (promise.started_) return;
        promise.started_ = true;
        handle_.resume();
    }

    // The value of an ended task; rethrows its exception.
    T Result() {
        if (!IsDone()) throw std::logic_error("Task: result asked before the task ended");
        return handle_.promise().TakeResult();
    }

    // Fire-and-forget: starts it (when not started) and lets it end on its own.
    void Forget() && {
        Handle handle = std::exchange(handle_, {});
        if (!handle) return;
        auto& promise = handle.promise();
        if (handle.done()) {
            std::exception_ptr error = promise.error_;
            handle.destroy();
            if (error) ReportTaskFailure(error);
            return;
        }
        promise.detached_ = true;
        if (FrameHost* host = FrameHost::Current()) host->AddRoot(promise);
        if (!promise.started_) {
            promise.started_ = true;
            handle.resume();  // may end and destroy it: touch nothing after this
        }
    }

    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle handle;
            bool await_ready() const noexcept { return !handle || handle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
                auto& promise = handle.promise();
                promise.continuation_ = awaiting;
                if (promise.started_) return std::noop_coroutine();  // running: it resumes us when it ends
                promise.started_ = true;
                return handle;
            }
            T await_resume() {
                if (!handle) throw std::logic_error("Task: empty task awaited");
                return handle.promise().TakeResult();
            }
        };
        return Awaiter{handle_};
    }

private:
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace tapcast::platform
