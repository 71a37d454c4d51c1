/*
 * Builds one sequence of slide, bounce and settle, and plays it either way. Play records the
 * direction, which Complete later reads to pick the end to jump to.
 */
#include "features/narrative/UI/UiNarrativeEffectCurtains.h"

#include "features/narrative/UI/UiNarrativeKeptSequence.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

using platform::Ease;

float UiNarrativeEffectCurtains::Play(bool isShow) {
    _isForward = isShow;
    return PlayKeptSequence(_tween, isShow, [this](platform::Sequence& seq) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        platform::scene::RectTransform& left = _leftRT.Require();
        platform::scene::RectTransform& right = _rightRT.Require();
        const auto scaleX = [](platform::scene::RectTransform& rt) { return platform::LocalScaleOf(rt).Axis(0); };
        const auto posX = [](platform::scene::RectTransform& rt) { return platform::AnchoredPositionOf(rt).Axis(0); };
        // Append opens a stage and Join runs beside it: position and width move together for 0.2
        // s, then the width goes from 1.2 to 1.212 in 1/15 s and back in 0.1 s, about 0.367 s in
        // all.
        seq.Append(engine.To(posX(left), 0.f, kSlideSecs).SetEase(Ease::InOutQuad));
        seq.Join(engine.To(scaleX(left), kClosedScaleX, kSlideSecs).SetEase(Ease::InOutQuad));
        seq.Join(engine.To(posX(right), 0.f, kSlideSecs).SetEase(Ease::InOutQuad));
        seq.Join(engine.To(scaleX(right), kClosedScaleX, kSlideSecs).SetEase(Ease::InOutQuad));
        seq.Append(engine.To(scaleX(left), kBounceScaleX, kBounceSecs).SetEase(Ease::InOutQuad));
        seq.Join(engine.To(scaleX(right), kBounceScaleX, kBounceSecs).SetEase(Ease::InOutQuad));
        seq.Append(engine.To(scaleX(left), kClosedScaleX, kSettleSecs).SetEase(Ease::InOutQuad));
        seq.Join(engine.To(scaleX(right), kClosedScaleX, kSettleSecs).SetEase(Ease::InOutQuad));
    });
}

void UiNarrativeEffectCurtains::Complete() {
    if (!_tween) return;
    // An opening is the sequence run backwards, so it ends at the sequence's start, which Rewind
    // reaches and Complete would not.
    if (_isForward) _tween.Complete();
    else _tween.Rewind();
}

void UiNarrativeEffectCurtains::Kill() {
    _tween.Kill();
    _tween = {};
}

}  // namespace tapcast::features
