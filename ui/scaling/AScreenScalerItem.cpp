/*
 * Keeps two reference screens and turns an aspect ratio into a blend weight between them.
 */
#include "ui/scaling/AScreenScalerItem.h"

#include <algorithm>
#include <stdexcept>

namespace tapcast::ui {

void AScreenScalerItem::SetScreens(platform::scene::Vector2 screenA, platform::scene::Vector2 screenB) {
    // Tested before either field is written, so a throw leaves the former pair in place.
    if (screenA.x <= 0 || screenA.y <= 0 || screenB.x <= 0 || screenB.y <= 0)
        throw std::logic_error("AScreenScalerItem: reference screens must have positive sides.");
    _screenA = screenA;
    _screenB = screenB;
}

float AScreenScalerItem::InterpolationFactor(float ratio, platform::scene::Vector2 screenA, platform::scene::Vector2 screenB) {
    const float rA = screenA.x / screenA.y;
    const float rB = screenB.x / screenB.y;
    const float lo = std::min(rA, rB);
    const float hi = std::max(rA, rB);
    // Both references alike: nothing to interpolate, and no division by zero.
    if (!(hi > lo)) return 0;
    const float u = (std::clamp(ratio, lo, hi) - lo) / (hi - lo);
    // The fraction u grows from the narrower aspect to the wider, so it is flipped when A is the
    // wider one. With the defaults, 0.5625 and 0.45, a ratio of 0.5 gives u of about 0.44 and t of
    // about 0.56.
    const float t = rA > rB ? 1 - u : u;
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace tapcast::ui
