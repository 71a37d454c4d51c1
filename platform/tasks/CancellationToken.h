#pragma once
// Cancellation of waits. A source makes tokens; waits given a token end, at their next
// check by the frame host, with OperationCanceled once the source is cancelled.
// A fire-and-forget task ended that way is not reported as a failure.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace tapcast::platform {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> timerGeneration{0};  // a later CancelAfter or Dispose voids earlier timers
};
}  // namespace detail

// Copyable; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const {
        return state_ != nullptr && state_->cancelled.load(std::memory_order_acquire);
    }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<const detail::CancellationState> state_;
};

class CancellationSource {
public:
    CancellationSource();
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    ~CancellationSource() = default;

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const { return disposed_; }

    // Cancelling twice is harmless. After Dispose these throw std::logic_error.
    void Cancel();
    // Cancels once `seconds` of unscaled frame time have passed on the current frame host
    // (real time in real-time mode); a later call replaces the earlier timer.
    void CancelAfter(double seconds);
    void CancelAfterMs(std::int64_t milliseconds) { CancelAfter(static_cast<double>(milliseconds) / 1000.0); }
    // Stops a pending timer; tokens keep the state they have.
    void Dispose();

private:
    void ThrowIfDisposed() const;
    std::shared_ptr<detail::CancellationState> state_;
    bool disposed_ = false;
};

}  // namespace tapcast::platform
