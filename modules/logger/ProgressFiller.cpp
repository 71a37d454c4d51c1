#include "modules/logger/ProgressFiller.h"

#include "platform/tasks/Waits.h"

namespace tapcast::modules {

platform::Task<> ProgressFiller::StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout) {
    const auto report = [&cbProgress](float value) {
        if (cbProgress) cbProgress(value);
    };
    _isFilling = true;
    // Single precision on purpose: the reported steps are the float sums of 0.1.
    float elapsed = 0.0f;
    report(0.0f);
    while (_isFilling && elapsed < timeout) {
        co_await platform::Delay(STEP_SEC);
        elapsed += static_cast<float>(STEP_SEC);
        report(elapsed / timeout);
    }
    report(1.0f);
}

}  // namespace tapcast::modules
