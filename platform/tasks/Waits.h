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

// Suspends into the current host's routines phase (or its end of frame) and, when resumed,
// rethrows what ended the wait: the predicate's exception or a cancellation.
class WaitBase : public FrameWaiter {
public:
    WaitBase(CancellationToken token, bool atEndOfFrame) : token_(std::move(token)), atEndOfFrame_(atEndOfFrame) {}
    void Resume() noexcept override { handle_.resume(); }
    void await_suspend(std::coroutine_handle<> handle) {
        handle_ = handle;
        FrameHost& host = FrameHost::Require();
        if (atEndOfFrame_) host.AddEndOfFrameWaiter(*this);
        else host.AddUpdateWaiter(*this);
    }
    void await_resume() const {
        if (error_) std::rethrow_exception(error_);
        if (cancelled_) throw OperationCanceled();
    }

protected:
    // True when the wait ends by cancellation.
    bool CheckCancelled() {
        if (!token_.IsCancellationRequested()) return false;
        cancelled_ = true;
        return true;
    }

    std::coroutine_handle<> handle_;
    CancellationToken token_;
    bool atEndOfFrame_;
    bool cancelled_ = false;
    std::exception_ptr error_;
};

}  // namespace detail

// The next frame's routines phase, or the end of a frame.
class FrameAwaiter final : public detail::WaitBase {
public:
    FrameAwaiter(CancellationToken token, bool atEndOfFrame) : WaitBase(std::move(token), atEndOfFrame) {}
    bool await_ready() { return CheckCancelled(); }
    bool Poll(const FrameHost&) noexcept override {
        CheckCancelled();
        return true;
    }
};

class DelayAwaiter final : public detail::WaitBase {
public:
    DelayAwaiter(double seconds, bool scaled, CancellationToken token)
        : WaitBase(std::move(token), false), seconds_(seconds), scaled_(scaled) {}
    bool await_ready() { return CheckCancelled(); }
    // A wait that cannot be cancelled is due at a known time: the host keeps it by that time
    // and never polls it. A cancellable one is polled every frame, for its token.
    void await_suspend(std::coroutine_handle<> handle);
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
        : WaitBase(std::move(token), false), predicate_(std::move(predicate)) {}
    bool await_ready() { return CheckCancelled() || Test(); }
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

inline FrameAwaiter NextFrame(CancellationToken token = {}) { return FrameAwaiter(std::move(token), false); }
inline FrameAwaiter EndOfFrame(CancellationToken token = {}) { return FrameAwaiter(std::move(token), true); }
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
