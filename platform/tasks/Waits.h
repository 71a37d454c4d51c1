#pragma once
// What a task awaits on the frame loop. Every wait lives in the awaiting task's frame and
// links itself into the current frame host (no allocation per wait); the host tests it
// once per frame. A wait given a cancelled token ends with OperationCanceled at its next
// test (at once when the token is cancelled before the wait begins).
//
//   NextFrame()       resumes at the routines phase of the next frame;
//   EndOfFrame()      at the end of this frame (after layout), or of the next frame when
//                     awaited during the end-of-frame phase;
//   Delay(s)          after `s` seconds of scaled frame time, counted from the next frame
//                     on (so a delay shorter than a frame resumes next frame); DelayMs the
//                     same in milliseconds; DelayUnscaled ignores the time scale;
//   WaitUntil(pred)   when `pred` holds: tested at once, then once per frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/frame/FrameHost.h"
#include "platform/tasks/CancellationToken.h"

namespace tapcast::platform {

namespace detail {

class WaitBase : public FrameWaiter {
public:
    explicit WaitBase(CancellationToken token) : token_(std::move(token)) {}
    void Resume() noexcept override { handle_.resume(); }

protected:
    // True when the wait ends by cancellation.
    bool CheckCancelled() {
        if (!token_.IsCancellationRequested()) return false;
        cancelled_ = true;
        return true;
    }
    void Finish() const {
        if (error_) std::rethrow_exception(error_);
        if (cancelled_) throw OperationCanceled();
    }

    std::coroutine_handle<> handle_;
    CancellationToken token_;
    bool cancelled_ = false;
    std::exception_ptr error_;
};

}  // namespace detail

class NextFrameAwaiter final : public detail::WaitBase {
public:
    explicit NextFrameAwaiter(CancellationToken token) : WaitBase(std::move(token)) {}
    bool await_ready() { return CheckCancelled(); }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        FrameHost::Require().AddUpdateWaiter(*this);
    }
    void await_resume() const { Finish(); }
    bool Poll(const FrameHost&) noexcept override {
        CheckCancelled();
        return true;
    }
};

class EndOfFrameAwaiter final : public detail::WaitBase {
public:
    explicit EndOfFrameAwaiter(CancellationToken token) : WaitBase(std::move(token)) {}
    bool await_ready() { return CheckCancelled(); }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        FrameHost::Require().AddEndOfFrameWaiter(*this);
    }
    void await_resume() const { Finish(); }
    bool Poll(const FrameHost&) noexcept override {
        CheckCancelled();
        return true;
    }
};

class DelayAwaiter final : public detail::WaitBase {
public:
    DelayAwaiter(double seconds, bool scaled, CancellationToken token)
        : WaitBase(std::move(token)), seconds_(seconds), scaled_(scaled) {}
    bool await_ready() { return CheckCancelled(); }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        FrameHost::Require().AddUpdateWaiter(*this);
    }
    void await_resume() const { Finish(); }
    bool Poll(const FrameHost& host) noexcept override;

private:
    double seconds_;
    double elapsed_ = 0;
    bool scaled_;
};

template <class Predicate>
class WaitUntilAwaiter final : public detail::WaitBase {
public:
    WaitUntilAwaiter(Predicate predicate, CancellationToken token)
        : WaitBase(std::move(token)), predicate_(std::move(predicate)) {}
    bool await_ready() { return CheckCancelled() || Test(); }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        FrameHost::Require().AddUpdateWaiter(*this);
    }
    void await_resume() const { Finish(); }
    bool Poll(const FrameHost&) noexcept override { return CheckCancelled() || Test(); }

private:
    // A throwing predicate ends the wait with its exception.
    bool Test() noexcept {
        try {
            return static_cast<bool>(predicate_());
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }
    Predicate predicate_;
};

inline NextFrameAwaiter NextFrame(CancellationToken token = {}) { return NextFrameAwaiter(std::move(token)); }
inline EndOfFrameAwaiter EndOfFrame(CancellationToken token = {}) { return EndOfFrameAwaiter(std::move(token)); }
inline DelayAwaiter Delay(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, true, std::move(token));
}
inline DelayAwaiter DelayMs(std::int64_t milliseconds, CancellationToken token = {}) {
    return DelayAwaiter(static_cast<double>(milliseconds) / 1000.0, true, std::move(token));
}
inline DelayAwaiter DelayUnscaled(double seconds, CancellationToken token = {}) {
    return DelayAwaiter(seconds, false, std::move(token));
}
template <class Predicate>
WaitUntilAwaiter<Predicate> WaitUntil(Predicate predicate, CancellationToken token = {}) {
    return WaitUntilAwaiter<Predicate>(std::move(predicate), std::move(token));
}

}  // namespace tapcast::platform
