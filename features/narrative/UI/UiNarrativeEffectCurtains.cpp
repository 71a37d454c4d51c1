#include "features/narrative/UI/UiNarrativeEffectCurtains.h"

#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

using platform::Ease;

float UiNarrativeEffectCurtains::Play(bool isShow) {
    _isForward = isShow;
    if (!_tween) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        platform::scene::RectTransform& left = _leftRT.Require();
        platform::scene::RectTransform& right = _rightRT.Require();
        const auto scaleX = [](platform::scene::RectTransform& rt) { return platform::LocalScaleOf(rt).Axis(0); };
        const auto posX = [](platform::scene::RectTransform& rt) { return platform::AnchoredPositionOf(rt).Axis(0); };
        _tween = engine.NewSequence();
        _tween.Append(engine.To(posX(left), 0.f, kSlideSecs).SetEase(Ease::InOutQuad));
        _tween.Join(engine.To(scaleX(left), kClosedScaleX, kSlideSecs).SetEase(Ease::InOutQuad));
        _tween.Join(engine.To(posX(right), 0.f, kSlideSecs).SetEase(Ease::InOutQuad));
        _tween.Join(engine.To(scaleX(right), kClosedScaleX, kSlideSecs).SetEase(Ease::InOutQuad));
        _tween.Append(engine.To(scaleX(left), kBounceScaleX, kBounceSecs).SetEase(Ease::InOutQuad));
        _tween.Join(engine.To(scaleX(right), kBounceScaleX, kBounceSecs).SetEase(Ease::InOutQuad));
        _tween.Append(engine.To(scaleX(left), kClosedScaleX, kSettleSecs).SetEase(Ease::InOutQuad));
        _tween.Join(engine.To(scaleX(right), kClosedScaleX, kSettleSecs).SetEase(Ease::InOutQuad));
        _tween.SetAutoKill(false);
        _tween.Pause();
    }
    if (isShow) _tween.PlayForward();
    else _tween.PlayBackward();
    return static_cast<float>(_tween.Duration());
}

void UiNarrativeEffectCurtains::Complete() {
    if (!_tween) return;
    if (_isForward) _tween.Complete();
    else _tween.Rewind();
}

void UiNarrativeEffectCurtains::Kill() {
    _tween.Kill();
    _tween = {};
}

}  // namespace tapcast::features
