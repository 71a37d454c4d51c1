#pragma once
// The content of the top panel's area button: the area icon, or the progress percentage. A
// swap scales the content out, changes it at the middle and scales it back in.

#include <functional>
#include <string>

#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::features {

class UiAreaButtonContentAnim {
public:
    enum class EState : int { Area = 0, Progress = 1 };

    static constexpr double kHalfSwapSecs = 7.0 / 24.0;

    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _contentRT;
    platform::scene::Ref<platform::scene::Image> _iconImage;
    platform::scene::Ref<platform::scene::Label> _progressText;

    // The icon.
    void SetIdleState();
    // The percentage text.
    void PlayProgress(std::string text);
    platform::Tween GetTween(std::function<void()> middle);
    void Kill();

    EState State() const { return _state; }

private:
    EState _state = EState::Area;
    platform::Tween _activeTween;
    std::string _text;
};

}  // namespace tapcast::features
