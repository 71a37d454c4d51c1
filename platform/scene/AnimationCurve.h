#pragma once
// A keyframed curve: keys of time and value with an in and an out tangent, cubic Hermite
// between neighbouring keys, held at the first and last value outside them. One key is a
// constant, no key is 0. A tangent left out takes the slope of the straight segment it
// belongs to, so a curve without tangents is the polyline through its keys. Clip tracks stay
// linear; designers' shapes (a bot's activity over a race, a progression) use this.

#include <optional>
#include <vector>

namespace tapcast::platform::scene {

struct Keyframe {
    float time = 0;
    float value = 0;
    std::optional<float> inTangent;   // slope arriving at the key
    std::optional<float> outTangent;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept in time order (a stable sort, so of two keys at one time the later
    // given wins on the right of that time).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace tapcast::platform::scene
