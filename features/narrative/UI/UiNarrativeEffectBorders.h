#pragma once
// The two letterbox borders of the narrative screen: in (true) they slide to anchored y 0 over
// 1/3 s, out (false) back to their layout places. The sequence is built at the first play from
// the layout and kept.

#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiNarrativeEffectBorders {
public:
    static constexpr double kSecs = 1.0 / 3;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _topRT;
    platform::scene::Ref<platform::scene::RectTransform> _botRT;

    // From where the borders stand; returns the whole sequence's length.
    float Play(bool isShow);
    void Kill();
    const platform::Tween& Tween() const { return _tween; }

private:
    platform::Sequence _tween;
};

}  // namespace tapcast::features
