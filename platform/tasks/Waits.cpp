#include "platform/tasks/Waits.h"

namespace tapcast::platform {

void DelayAwaiter::await_suspend(std::coroutine_handle<> handle) {
    if (token_.CanBeCanceled()) {
        WaitBase::await_suspend(handle);
        return;
    }
    handle_ = handle;
    FrameHost::Require().AddTimedWaiter(*this, scaled_, seconds_);
}

bool DelayAwaiter::Poll(const FrameHost& host) noexcept {
    if (CheckCancelled()) return true;
    elapsed_ += scaled_ ? host.DeltaTime() : host.UnscaledDeltaTime();
    // Slack: 6 frames of 1/60 s are the 0.1 s they stand for.
    return elapsed_ + 1e-9 >= seconds_;
}

}  // namespace tapcast::platform
