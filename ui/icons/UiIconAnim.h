#pragma once
// The pop-in, shrink-out, press and wiggle of one side icon, all on one rectangle. The press
// and shake tweens are built once per showing and replayed; a hide drops them, so an icon
// that is hidden (or was never shown) neither presses nor shakes until its next show. The
// pop-in and shrink-out are one-off tweens, forgotten when they end.

#include <functional>

#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::ui {

class UiIconAnim {
public:
    static constexpr double kShowDuration = 0.5;
    static constexpr double kHideDuration = 0.5;
    static constexpr float kPressScale = 0.9f;
    static constexpr double kPressDuration = 0.1;
    static constexpr float kShakeAngle = 10.0f;
    // The wiggle: a quick swing out, four full swings, a quick swing home (5/6 s in all).
    static constexpr double kShakeHalfSwing = 1.0 / 12.0;
    static constexpr double kShakeSwing = 1.0 / 6.0;

    // Scene field: the rectangle scaled and rotated.
    platform::scene::Ref<platform::scene::RectTransform> _rt;

    // A running hide is completed first (its callback runs), then the scale pops 0 -> 1.
    void Show();
    // Drops the press and shake tweens, completes a running show, squares the rotation and
    // shrinks the scale to 0; `callback` runs when the shrink ends.
    void Hide(std::function<void()> callback);
    // Both complete a running show first, so the press starts from the full size.
    void OnTapDown();
    void OnTapUp();
    // Restarts the wiggle when one was built (nothing before the first show or after a hide).
    void Shake();
    // Shows and hides run to their end (callbacks included); press and shake jump to their
    // end and are dropped.
    void KillAllTweens();
    // For the owner's destruction: every tween stops where it stands, no callback runs.
    void KillSilently();

    const platform::Tween& ShowTween() const { return _showTween; }
    const platform::Tween& HideTween() const { return _hideTween; }
    const platform::Tween& PressTween() const { return _pressTween; }
    const platform::Tween& ShakeTween() const { return _shakeTween; }

private:
    platform::TweenEngine& Engine();
    void BuildPressTween(platform::TweenEngine& engine);
    void BuildShakeTween(platform::TweenEngine& engine);
    void CompleteShow();

    platform::Tween _pressTween;
    platform::Tween _shakeTween;
    platform::Tween _showTween;
    platform::Tween _hideTween;
    // The engine the tweens were made on, so a late destruction leaves a gone engine alone.
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::ui
