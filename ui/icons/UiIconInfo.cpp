/*
 * Slides a label between two x positions with one tween at a time. The _isShown flag flips as soon
 * as a slide is asked for, so it tells the direction of travel, not the arrival.
 */
#include "ui/icons/UiIconInfo.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::ui {

platform::TweenEngine& UiIconInfo::Engine() {
    platform::TweenEngine& engine = platform::TweenEngine::Require();
    _engine = &engine;
    return engine;
}

void UiIconInfo::KillTween() {
    _tween.Kill();
    _tween = {};
}

void UiIconInfo::Show() {
    if (_isShown) return;
    _isShown = true;
    platform::scene::RectTransform& rt = _infoRT.Require();
    rt.Owner().SetActive(true);
    // Killing a running hide also drops its completion callback, which would otherwise switch the
    // label off after it was shown again.
    KillTween();
    _tween = Engine().To(platform::AnchoredPositionOf(rt).Axis(0), _shownPosX, _animDur).SetEase(platform::Ease::OutQuad);
}

void UiIconInfo::Hide() {
    if (!_isShown) return;
    _isShown = false;
    platform::scene::RectTransform& rt = _infoRT.Require();
    KillTween();
    // The callback holds its own reference to the label instead of this component, and checks it
    // when the slide ends in case the label has been destroyed by then.
    platform::scene::Ref<platform::scene::RectTransform> label = rt;
    _tween = Engine()
                 .To(platform::AnchoredPositionOf(rt).Axis(0), _hiddenPosX, _animDur)
                 .SetEase(platform::Ease::InQuad)
                 .OnComplete([label] {
                     if (auto* r = label.Get()) r->Owner().SetActive(false);
                 });
}

void UiIconInfo::OnDestroy() {
    if (_engine != nullptr && platform::TweenEngine::Current() == _engine) KillTween();
    Component::OnDestroy();
}

}  // namespace tapcast::ui
