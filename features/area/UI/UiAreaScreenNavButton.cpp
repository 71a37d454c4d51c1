/*
 * Wraps a button with one reusable fade tween, made at the first change, then played forward to
 * hide the arrow and backward to show it.
 */
#include "features/area/UI/UiAreaScreenNavButton.h"

#include <utility>

#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

void UiAreaScreenNavButton::Init(const shell::IContextForUi& context) { _button.Require().Init(context); }

void UiAreaScreenNavButton::UpdateOnClick(std::function<void()> action) { _button.Require().UpdateOnClick(std::move(action)); }

void UiAreaScreenNavButton::Set(bool isAvailable) {
    if (isAvailable == _isOn) return;
    _isOn = isAvailable;
    if (!_tweenHide.IsActive()) {
        _tweenHide = platform::TweenEngine::Require().To(platform::AlphaOf(_image.Require()), 0.f, kFadeSecs);
        // Without auto-kill the finished tween survives to be played the other way; the pause
        // holds it until a direction is chosen below.
        _tweenHide.SetAutoKill(false);
        _tweenHide.Pause();
    }
    _button.Require().SetInteractable(isAvailable);
    if (isAvailable) _tweenHide.PlayBackward();
    else _tweenHide.PlayForward();
}

void UiAreaScreenNavButton::OnDestroy() {
    // With auto-kill off, the tween must be ended here, before its image goes.
    _tweenHide.Kill();
    Component::OnDestroy();
}

}  // namespace tapcast::features
