#pragma once
// The two curtains of the narrative screen: closing slides both in from the sides, widens them
// over the middle and ends with a small bounce; opening plays the same backwards. The
// sequence is built at the first play from the curtains' open layout and kept.

#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiNarrativeEffectCurtains {
public:
    static constexpr float kClosedScaleX = 1.2f;
    static constexpr float kBounceScaleX = 1.212f;
    static constexpr double kSlideSecs = 0.2;
    static constexpr double kBounceSecs = 1.0 / 15;
    static constexpr double kSettleSecs = 0.1;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _leftRT;
    platform::scene::Ref<platform::scene::RectTransform> _rightRT;

    // Closes (true) or opens (false) from where the curtains stand; returns the whole
    // sequence's length, also when it starts from the middle.
    float Play(bool isShow);
    // To the end of the last play: closed after a closing, open after an opening.
    void Complete();
    void Kill();

    bool IsForward() const { return _isForward; }
    const platform::Tween& Tween() const { return _tween; }

private:
    platform::Sequence _tween;
    bool _isForward = false;
};

}  // namespace tapcast::features
