/*
 * Turns a target fraction into a filler width, either at once or over a run of fixed updates.
 * ChangeTo sets the target and starts the run, FixedUpdate advances the shown value and resizes
 * the filler, and OnPreShow cancels a run by jumping to the target.
 */
#include "features/area/UI/UiBarSlicedView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace tapcast::features {

UIBarSlicedViewAnim& UiBarSlicedView::Anim() {
    if (!_anim) _anim = std::make_unique<UIBarSlicedViewAnim>(*this, _effectImage.Get());
    return *_anim;
}

void UiBarSlicedView::OnPreShow() {
    _curr = _targ;
    _isChanging = false;
    SyncFiller();
    if (_withAnim) Anim().HardReset();
}

void UiBarSlicedView::ChangeTo(float targ) {
    _targ = std::clamp(targ, 0.f, 1.f);
    // A disabled bar leaves the shown value behind; OnPreShow catches it up.
    if (!IsActiveAndEnabled()) return;
    if (_withAnim) {
        _isChanging = true;
        UpdateChanging();
        Anim().Start();
    } else {
        _curr = _targ;
        SyncFiller();
    }
}

void UiBarSlicedView::UpdateChanging() {
    _stepsLeft = STEPS_COUNT;
    // From 0.2 to 0.8 each step is 0.04.
    _step = (_targ - _curr) / STEPS_COUNT;
}

void UiBarSlicedView::SyncFiller() {
    platform::scene::RectTransform& rt = FillerRT();
    rt.SetSizeDelta({_curr * _maxWidth, rt.SizeDelta().y});
}

void UiBarSlicedView::FixedUpdate() {
    if (!_isChanging) return;
    if (_stepsLeft <= 0) {
        _isChanging = false;
        // The sixteenth update assigns the target itself, dropping the rounding gathered by
        // fifteen additions.
        _curr = _targ;
        if (_withAnim) Anim().End();
    } else {
        --_stepsLeft;
        _curr += _step;
    }
    SyncFiller();
}

platform::scene::RectTransform& UiBarSlicedView::FillerRT() {
    if (platform::scene::RectTransform* rt = _fillerRT.Get()) return *rt;
    return Owner().EnsureRectTransform();
}

}  // namespace tapcast::features
