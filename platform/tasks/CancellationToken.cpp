/*
 * Implements the source side of cancellation: a source sets a flag in shared state that its tokens
 * read, at once or from a detached timer task. Timers cannot be stopped directly; each carries a
 * generation number and does nothing if the state has moved on by the time it wakes.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace tapcast::platform {

namespace {

// Holds the state weakly: a source that goes away takes its timer's effect with it.
Task<> CancelLater(std::weak_ptr<detail::CancellationState> weak, std::uint64_t generation, double seconds) {
    co_await DelayUnscaled(seconds);
    if (auto state = weak.lock()) {
        if (state->timerGeneration.load(std::memory_order_acquire) == generation)
            state->cancelled.store(true, std::memory_order_release);
    }
}

}  // namespace

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationToken CancellationSource::Token() const { return CancellationToken(state_); }

bool CancellationSource::IsCancellationRequested() const {
    return state_ && state_->cancelled.load(std::memory_order_acquire);
}

void CancellationSource::ThrowIfDisposed() const {
    if (disposed_ || !state_) throw std::logic_error("CancellationSource: used after Dispose");
}

void CancellationSource::Cancel() {
    ThrowIfDisposed();
    state_->cancelled.store(true, std::memory_order_release);
}

void CancellationSource::CancelAfter(double seconds) {
    ThrowIfDisposed();
    // Taken before the zero check, so an immediate cancel voids earlier timers too. After
    // CancelAfter(5) and then CancelAfter(10), the first timer wakes holding 1, finds 2 and leaves
    // the flag alone.
    const std::uint64_t generation = state_->timerGeneration.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (seconds <= 0) {
        state_->cancelled.store(true, std::memory_order_release);
        return;
    }
    CancelLater(state_, generation, seconds).Forget();
}

void CancellationSource::Dispose() {
    if (disposed_ || !state_) return;
    // No timer holds the new number, so a pending one wakes without effect.
    state_->timerGeneration.fetch_add(1, std::memory_order_acq_rel);
    disposed_ = true;
}

}  // namespace tapcast::platform
