/*
 * Runs four tweens over one rectangle and keeps them from writing the same scale at once. Show
 * builds the reusable press and shake tweens if they are missing and starts the pop-in; Hide drops
 * those two and starts the shrink. Show and Hide each complete the other's running tween before
 * starting their own, so its completion callback runs first.
 */
#include "ui/icons/UiIconAnim.h"

#include <utility>

#include "platform/scene/Vectors.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

using platform::scene::Vector3;

platform::TweenEngine& UiIconAnim::Engine() {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _engine = &engine;
    return engine;
}

void UiIconAnim::BuildPressTween(platform::TweenEngine& engine) {
    _pressTween = engine.To(platform::LocalScaleOf(_rt.Require()), Vector3{kPressScale, kPressScale, 1}, kPressDuration)
                      .SetAutoKill(false);
    // Built paused, since it must wait for the first OnTapDown.
    _pressTween.Pause();
}

void UiIconAnim::BuildShakeTween(platform::TweenEngine& engine) {
    platform::scene::RectTransform& rt = _rt.Require();
    // The half swings cover 10 degrees in 1/12 s and the full ones 20 degrees in 1/6 s, so the
    // wiggle keeps an average 120 degrees per second throughout.
    const auto swing = [&](float angle, double duration) {
        return engine.Rotate(platform::LocalRotationZOf(rt), angle, duration, platform::RotateMode::Shortest);
    };
    platform::Sequence shake = engine.NewSequence();
    shake.Append(swing(kShakeAngle, kShakeHalfSwing))
        .Append(swing(-kShakeAngle, kShakeSwing))
        .Append(swing(kShakeAngle, kShakeSwing))
        .Append(swing(-kShakeAngle, kShakeSwing))
        .Append(swing(kShakeAngle, kShakeSwing))
        .Append(swing(0, kShakeHalfSwing));
    shake.SetAutoKill(false);
    shake.Pause();
    _shakeTween = shake;
}

void UiIconAnim::CompleteShow() {
    // Its completion callback kills and forgets it.
    if (_showTween.IsActive()) _showTween.Complete();
}

void UiIconAnim::Show() {
    platform::TweenEngine& engine = Engine();
    platform::scene::RectTransform& rt = _rt.Require();
    if (!_pressTween.IsActive()) BuildPressTween(engine);
    if (!_shakeTween.IsActive()) BuildShakeTween(engine);
    // An icon caught while shrinking passes through its hidden end first.
    if (_hideTween.IsActive()) _hideTween.Complete();
    // A second pop-in must not leave the first one writing the same scale.
    _showTween.Kill();

    // The tween runs from the current scale, so it is zeroed first to make the pop-in start from
    // nothing.
    rt.SetLocalScale(Vector3{0, 0, 0});
    _showTween = engine.To(platform::LocalScaleOf(rt), 1.0f, kShowDuration)
                     .SetEase(platform::Ease::OutBounce)
                     .SetAutoKill(false)
                     .OnComplete([this] {
                         // Auto-kill is off, so the finished tween has to be killed here; clearing
                         // the handle makes later CompleteShow calls do nothing.
                         _showTween.Kill();
                         _showTween = {};
                     });
}

void UiIconAnim::Hide(std::function<void()> callback) {
    platform::TweenEngine& engine = Engine();
    platform::scene::RectTransform& rt = _rt.Require();
    _pressTween.Kill();
    _pressTween = {};
    _shakeTween.Kill();
    _shakeTween = {};
    // Leaves the scale at 1, so a hide asked for during the pop-in still shrinks from full size.
    CompleteShow();
    // A repeated hide stops the first without running its callback; only the newest callback is
    // called.
    _hideTween.Kill();

    // A shake killed in mid-swing leaves the rectangle tilted by up to 10 degrees.
    rt.SetLocalEulerAngles(Vector3{0, 0, 0});
    _hideTween = engine.To(platform::LocalScaleOf(rt), 0.0f, kHideDuration)
                     .SetEase(platform::Ease::InBounce)
                     .OnComplete([this, callback = std::move(callback)] {
                         _hideTween.Kill();
                         _hideTween = {};
                         if (callback) callback();
                     });
}

void UiIconAnim::OnTapDown() {
    CompleteShow();
    _pressTween.PlayForward();
}

void UiIconAnim::OnTapUp() {
    CompleteShow();
    // Rewinds the same tween from where it is: released 0.05 s into the press, the icon is back at
    // full size after another 0.05 s.
    _pressTween.PlayBackward();
}

void UiIconAnim::Shake() { _shakeTween.Restart(); }

void UiIconAnim::KillAllTweens() {
    CompleteShow();
    if (_hideTween.IsActive()) _hideTween.Complete();
    _pressTween.Kill(true);
    _pressTween = {};
    // Passing true finishes the wiggle before killing it, which leaves the rotation at 0.
    _shakeTween.Kill(true);
    _shakeTween = {};
}

void UiIconAnim::KillSilently() {
    // Nothing was ever animated, or the engine has since been replaced or removed; the handles are
    // then left untouched.
    if (_engine == nullptr || platform::TweenEngine::Current() != _engine) return;
    for (platform::Tween* tween : {&_pressTween, &_shakeTween, &_showTween, &_hideTween}) {
        tween->Kill();
        *tween = {};
    }
}

}  // namespace tapcast::ui
