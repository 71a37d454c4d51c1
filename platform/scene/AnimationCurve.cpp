/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending them with the
 * cubic Hermite weights. The constructor's sort is what lets Evaluate use a binary search.
 */
#include "platform/scene/AnimationCurve.h"

#include <algorithm>

namespace tapcast::platform::scene {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that a NaN time gives the first value. Past both guards the time lies strictly
    // inside the curve, so the search finds a key on either side.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (!(time < _keys.back().time)) return _keys.back().value;
    // The first key after `time`; the segment runs from the key before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0)) return b.value;
    const float slope = (b.value - a.value) / span;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the scaling: slope 3
    // over a span of 2 becomes 6.
    const float m0 = a.outTangent.value_or(slope) * span;
    const float m1 = b.inTangent.value_or(slope) * span;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * m0 + h01 * b.value + h11 * m1;
}

}  // namespace tapcast::platform::scene
