#pragma once
// What the SDK stand-in tells the facades over it. One listener for the process: the
// facades install theirs on first use. Called on the main thread.

namespace tapcast::platform {

class ISdkListener {
public:
    virtual ~ISdkListener() = default;
    // The remote configuration fetch has ended; `success` as the SDK reports it.
    virtual void OnRemoteFetchCompleted(bool success) = 0;
    // The game's music should pause (an ad took the screen) or play again.
    virtual void OnPauseGameMusic(bool paused) = 0;
};

}  // namespace tapcast::platform
