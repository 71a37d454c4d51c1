#pragma once
// Advances a progress callback in steps of 0.1 s of scaled frame time while a module waits
// for something with a known longest wait; the loading splash shows that progress.
//
//   ProgressFiller filler;
//   filler.StartFillCbProgressAsync([&](float p) { splash.SetProgress(p); }, 5.0f).Forget();
//   ...                 // when the wait ends early:
//   filler.Stop();      // the running step still ends and reports, then 1 is reported
//
// The filler must outlive a fill it started. Main thread only.

#include <functional>

#include "platform/tasks/Task.h"

namespace tapcast::modules {

class ProgressFiller {
public:
    using ProgressCallback = std::function<void(float progress)>;

    static constexpr double STEP_SEC = 0.1;

    ProgressFiller() = default;

    // Reports 0, then elapsed / timeout after each step while filling and elapsed < timeout,
    // then 1. The step before the last may report more than 1. A null callback is allowed.
    platform::Task<> StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout);

    void Stop() { _isFilling = false; }
    void Continue() { _isFilling = true; }
    bool IsFilling() const { return _isFilling; }

private:
    bool _isFilling = false;
};

}  // namespace tapcast::modules
