/*
 * Sizes rectangles from progress: one bar sets its filler's width directly, the other moves its
 * own height in Update. Each measures its full extent once, on first use, so that use has to come
 * when the layout has its full size.
 */
#include "ui/widgets/UiProgressBars.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {

using platform::scene::RectAxis;

UiProgressBar::UiProgressBar(const UiProgressBar& other)
    : Cloneable(other), _offsetRight(other._offsetRight), _fillerRT(other._fillerRT) {}

void UiProgressBar::RemapReferences(const platform::scene::CloneMap& map) { map.Remap(_fillerRT); }

void UiProgressBar::Set(float progress) {
    platform::scene::RectTransform& filler = _fillerRT.Require();
    if (!_isSetup) {
        _isSetup = true;
        // With a main width of 200, an offset of 10 and the filler at x 10 this gives 180, so
        // progress 0.5 makes the filler 90 wide.
        _maxWidth = GetRectTransform()->Width() - _offsetRight - filler.AnchoredPosition().x;
    }
    filler.SetSizeWithCurrentAnchors(RectAxis::Horizontal, _maxWidth * std::clamp(progress, 0.0f, 1.0f));
}

platform::scene::RectTransform& UiProgressBarTimed::Rt() { return *GetRectTransform(); }

double UiProgressBarTimed::Now() const { return GetScene().Host().Time(); }

// Has to run before the first height change, since the measured rectangle is the one being
// resized.
float UiProgressBarTimed::MaxHeight() {
    if (!_isSetup) {
        _isSetup = true;
        _maxHeight = Rt().Height();
    }
    return _maxHeight;
}

void UiProgressBarTimed::FillSmooth(float seconds) {
    const float maxHeight = MaxHeight();
    if (seconds <= 0) {
        _isUpdating = false;
        SetHeight(maxHeight);
        return;
    }
    _startHeight = Rt().Height();
    _startTime = Now();
    _duration = seconds;
    _isUpdating = true;
}

void UiProgressBarTimed::SetWithoutSmooth(float progress) {
    _isUpdating = false;
    SetHeight(MaxHeight() * progress);
}

void UiProgressBarTimed::SetHeight(float height) { Rt().SetSizeWithCurrentAnchors(RectAxis::Vertical, height); }

void UiProgressBarTimed::Update() {
    if (!_isUpdating) return;
    const float t = static_cast<float>((Now() - _startTime) / _duration);
    if (t >= 1) {
        _isUpdating = false;
        SetHeight(_maxHeight);
        return;
    }
    // Linear from start to full: from 20 to 100 over 2 s, after 0.5 s t is 0.25 and the height 40.
    SetHeight(_startHeight + t * (_maxHeight - _startHeight));
}

}  // namespace tapcast::ui
