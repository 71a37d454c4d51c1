#pragma once
// The splash the start-up shows while it works, as the start-up drives it. The scene's
// loading splash is handed over through this, so a test can watch the progress.

namespace tapcast::root {

class ILoadingSplash {
public:
    virtual ~ILoadingSplash() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // 0 to 1.
    virtual void SetProgress(float progress) = 0;
    // Shown now and hidden after `secs` seconds of frame time.
    virtual void StartShowFor(float secs) = 0;
};

}  // namespace tapcast::root
