#include "ui/scroll/EaseHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tapcast::ui {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

float EaseHelper::OutExpo(float progress, float start, float end) {
    return start + (end - start) * Clamp01(1.0f - std::exp2(-10.0f * progress));
}

float EaseHelper::InOutSin(float progress, float start, float end) {
    const float wave = std::sin((progress - 0.5f) * std::numbers::pi_v<float>);
    return start + (end - start) * Clamp01((wave + 1.0f) / 2.0f);
}

float EaseHelper::GetOutExpoDistance(float duration, float deltaTime, float firstStep) {
    if (!(deltaTime > 0.0f)) return 0.0f;
    // With no duration the glide is over in its first frame.
    if (!(duration > 0.0f)) return firstStep;
    // 1 - 2^(-x) through expm1, so a very short frame keeps its precision instead of
    // dividing by a rounded-off zero.
    const float share = -std::expm1(-10.0f * deltaTime / duration * std::numbers::ln2_v<float>);
    if (!(share > 0.0f)) return 0.0f;
    return firstStep / share;
}

}  // namespace tapcast::ui
