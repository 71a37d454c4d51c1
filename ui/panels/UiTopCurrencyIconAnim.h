#pragma once
// The pulse of a top-panel currency icon: scale to 0.9, 1.1 and back to 1 with the in-out
// quadratic ease (1/12, 1/8 and 1/12 s). Built paused on the first pulse and kept; every pulse
// restarts it, so a pulse during a pulse starts over and nothing is made per pulse.

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UiTopCurrencyIconAnim {
public:
    static constexpr float kDownScale = 0.9f;
    static constexpr float kUpScale = 1.1f;
    static constexpr double kDownTime = 1.0 / 12.0;
    static constexpr double kUpTime = 1.0 / 8.0;
    static constexpr double kBackTime = 1.0 / 12.0;

    // Scene field.
    platform::scene::Ref<platform::scene::Transform> _icon;

    // Throws std::logic_error when the icon is not set.
    void Pulse();
    // Ends the pulse for good, while its engine is still the current one.
    void Kill();

    const platform::Sequence& Tween() const { return _tween; }

private:
    platform::Sequence _tween;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui
