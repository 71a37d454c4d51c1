/*
 * Keeps a ring of frame durations and, each time the ring has been refilled, writes a summary of
 * it to the label.
 */
#include "features/qa/QAFpsCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Scene.h"

namespace tapcast::features {

std::string QAFpsCounter::Format(const std::array<float, kFrames>& durations) {
    double sum = 0;
    int slow = 0;
    for (const float dt : durations) {
        // A frame of no measured time is an infinite rate; fmt writes it as "inf".
        const double rate = 1.0 / static_cast<double>(dt);
        // Rates are averaged, not time: frames of 0.01 s and 0.1 s average (100 + 10) / 2 = 55.
        sum += rate;
        if (rate < kSlowFps) ++slow;
    }
    const double average = std::nearbyint(sum / static_cast<double>(kFrames));
    const double slowShare = std::nearbyint(static_cast<double>(slow) / static_cast<double>(kFrames) * 100.0);
    return fmt::format("{:.0f} <color=red>{:.0f}%</color>", average, slowShare);
}

void QAFpsCounter::Update() {
    _dts[static_cast<std::size_t>(_index % static_cast<std::int64_t>(kFrames))] =
        static_cast<float>(GetScene().Host().UnscaledDeltaTime());
    ++_index;
    // Waits for a full ring, so the initial zeros never reach Format.
    if (_index % static_cast<std::int64_t>(kFrames) != 0) return;
    if (platform::scene::Label* text = _text.Get()) text->SetText(Format(_dts));
}

}  // namespace tapcast::features
