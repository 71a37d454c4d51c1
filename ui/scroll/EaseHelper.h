#pragma once
// The two easing curves of the scroll engine, and the glide length that makes an out-expo
// glide start at the finger's speed.

namespace tapcast::ui {

class EaseHelper {
public:
    EaseHelper() = delete;

    // start + (end - start) * clamp01(1 - 2^(-10 * progress)); reaches 1 - 2^-10 at progress 1.
    static float OutExpo(float progress, float start, float end);
    // start + (end - start) * clamp01((sin((progress - 0.5) * pi) + 1) / 2).
    static float InOutSin(float progress, float start, float end);
    // The whole distance of an out-expo glide of `duration` whose first frame of `deltaTime`
    // covers `firstStep`. A frame of no time (a time scale of 0) gives no glide: the formula
    // would divide by zero there.
    static float GetOutExpoDistance(float duration, float deltaTime, float firstStep);
};

}  // namespace tapcast::ui
