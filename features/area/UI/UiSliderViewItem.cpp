/*
 * Moves one page along x. StartMove only records the target and speed; the movement happens in
 * ContinueMove, which clears IsMoving on arrival. Init's slowdown values must be set before a
 * glide starts.
 */
#include "features/area/UI/UiSliderViewItem.h"

#include <algorithm>
#include <cmath>

namespace tapcast::features {

void UiSliderViewItem::Init(float slowdownMaxDelta, float slowdownK, float slowdownMin) {
    _slowdownMaxDelta = slowdownMaxDelta;
    _slowdownK = slowdownK;
    _slowdownMin = slowdownMin;
}

void UiSliderViewItem::SetPos(float pos) { _rt.Require().SetAnchoredPosition({pos, 0}); }

void UiSliderViewItem::StartMove(float targPos, float rawStep) {
    TargPos = targPos;
    IsMoving = true;
    _rawStep = rawStep;
}

void UiSliderViewItem::ContinueMove(float deltaTime) {
    platform::scene::RectTransform& rt = _rt.Require();
    const float x = rt.AnchoredPosition().x;
    const float d = std::abs(TargPos - x);
    float step = _rawStep * deltaTime;
    // With a raw step of 20, _slowdownMaxDelta 100 and _slowdownK 1, a page 50 away moves 10. A
    // positive _slowdownMin keeps the step from shrinking towards zero short of the target.
    if (d <= _slowdownMaxDelta) step *= std::max(_slowdownMin, d / _slowdownMaxDelta * _slowdownK);
    if (d > step) {
        rt.SetAnchoredPosition({x + (TargPos > x ? step : -step), rt.AnchoredPosition().y});
    } else {
        rt.SetAnchoredPosition({TargPos, 0});
        IsMoving = false;
    }
}

float UiSliderViewItem::CurrPos() const { return _rt.Require().AnchoredPosition().x; }

}  // namespace tapcast::features
