/*
 * Shows the battery left as a coloured fill and plays the bar's scale tween. SetTweenStage picks a
 * stage and Update carries it out over the frames, chaining stages 1 to 3 itself. A swell refused
 * during the squash is not lost: _isHolding brings it back after the last stage.
 */
#include "features/tap-hold/UI/UiTapHoldBar.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace tapcast::features {

void UiTapHoldBar::Set(float holdRatio) {
    const float fill = 1 - holdRatio;
    platform::scene::Image& filler = _fillerImage.Require();
    filler.SetFillAmount(fill);
    // A ratio of 0.75 leaves a fill of 0.25, below 0.3, so the low colour.
    filler.SetColor(fill < 0.3f ? _holdLowColor : fill < 0.7f ? _holdMediumColor : _holdHighColor);
}

void UiTapHoldBar::StartHoldAnim() {
    _isHolding = true;
    SetTweenStage(0);
}

void UiTapHoldBar::EndHoldAnim() {
    _isHolding = false;
    SetTweenStage(1);
}

void UiTapHoldBar::SetTweenStage(int stage) {
    // A swell never cuts into the squash, nor a new squash into its first two stages.
    if (_isTweening && stage == 0 && _currStage >= 1) return;
    if (_isTweening && stage == 1 && (_currStage == 1 || _currStage == 2)) return;
    _isTweening = true;
    // Starting from the current scale keeps an interrupted swell from jumping.
    _startScale = _trans.Require().LocalScale();
    _currStage = stage;
    _currDur = 0;
}

void UiTapHoldBar::Update() {
    if (!_isTweening) return;
    const auto stage = static_cast<std::size_t>(_currStage);
    _currDur += static_cast<float>(GetScene().Host().DeltaTime());
    const float t = std::clamp(_currDur / _targDurs[stage], 0.0f, 1.0f);
    _trans.Require().SetLocalScale(_startScale + (_targScales[stage] - _startScale) * t);
    if (_currDur < _targDurs[stage]) return;

    // Cleared before the chaining below, or SetTweenStage(0) after the last stage would be refused
    // as an interruption.
    _isTweening = false;
    if (_currStage == 0) return;  // stays swollen while the hold lasts
    if (_currStage == StagesCount - 1) {
        if (_isHolding) SetTweenStage(0);
        return;
    }
    SetTweenStage(_currStage + 1);
}

}  // namespace tapcast::features
