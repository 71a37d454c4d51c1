/*
 * Turns progress into eased progress with closed formulas and holds no state. EaseValue settles
 * progress at or beyond the ends first, so the formulas run for values strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tapcast::platform {
namespace {

double OutBounce(double t) {
    constexpr double k = 7.5625;
    constexpr double d = 2.75;
    // Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1,
    // and the second starts from there.
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}

}  // namespace

// A NaN t fails the first comparison and gives 0.
double EaseValue(Ease ease, double t, double overshoot) {
    // The ends are exact for every curve, so a tween lands on its values to the bit.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            // u runs from -1 to 0. With the default overshoot, t = 0.5 gives 0.25 * 0.35079 + 1,
            // about 1.088: past the end before it settles.
            const double u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));  // 2^-10 just after 0: the start is pinned above
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi * t) - 1) / 2;
    }
    return t;
}

}  // namespace tapcast::platform
