/*
 * Hands the shared helper a builder that runs only while no sequence is held, so both directions
 * replay one tween.
 */
#include "features/narrative/UI/UiNarrativeEffectBorders.h"

#include "features/narrative/UI/UiNarrativeKeptSequence.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

float UiNarrativeEffectBorders::Play(bool isShow) {
    return PlayKeptSequence(_tween, isShow, [this](platform::Sequence& seq) {
        platform::TweenEngine& engine = platform::TweenEngine::Require();
        const auto posY = [](platform::scene::RectTransform& rt) { return platform::AnchoredPositionOf(rt).Axis(1); };
        seq.Append(engine.To(posY(_topRT.Require()), 0.f, kSecs).SetEase(platform::Ease::InOutQuad));
        // Join starts this slide together with the top one, so the sequence lasts 1/3 s rather
        // than 2/3 s.
        seq.Join(engine.To(posY(_botRT.Require()), 0.f, kSecs).SetEase(platform::Ease::InOutQuad));
    });
}

void UiNarrativeEffectBorders::Kill() {
    _tween.Kill();
    _tween = {};
}

}  // namespace tapcast::features
