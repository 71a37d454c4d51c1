#pragma once
// Easing curves of the tween engine: progress t in [0, 1] to eased progress. The back and
// bounce curves leave [0, 1] in between (that is their overshoot); every curve maps 0 to 0
// and 1 to 1.

#include <cstdint>

namespace tapcast::platform {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InBounce,
    OutBounce,
    InExpo,
    OutExpo,
    InOutSine,
};

// What a tween gets when nothing sets its ease: a gentle stop suits most UI motion.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back curves unless a tween sets its own.
inline constexpr double kDefaultOvershoot = 1.70158;

// t outside [0, 1] is clamped first.
double EaseValue(Ease ease, double t, double overshoot = kDefaultOvershoot);

}  // namespace tapcast::platform
