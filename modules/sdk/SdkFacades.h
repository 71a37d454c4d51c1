#pragma once
// The state the static SDK facades share: their events and the link to the platform's SDK
// stand-in, whose listener it is. Made on first use.

#include <atomic>

#include "framework/events/PlixEvent.h"
#include "platform/sdk/ISdkListener.h"

namespace tapcast::modules {

class SdkFacades final : public platform::ISdkListener {
public:
    static SdkFacades& Get();
    // Back to a state before Setup with no handlers (tests; one process, many games).
    static void ResetForTests();

    plix::PlixEvent<bool> RemoteFetchCompleted;
    plix::PlixEvent<bool> PauseGameMusic;

    bool IsSetup() const { return setup_.load(std::memory_order_acquire); }
    // Ends the ad network's revenue-paid subscriptions and starts the stand-in (the remote
    // configuration fetch). A second call only logs a warning.
    void Setup();

    void OnRemoteFetchCompleted(bool success) override { RemoteFetchCompleted.Raise(success); }
    void OnPauseGameMusic(bool paused) override { PauseGameMusic.Raise(paused); }

private:
    SdkFacades();
    ~SdkFacades() override;
    std::atomic<bool> setup_{false};
};

}  // namespace tapcast::modules
