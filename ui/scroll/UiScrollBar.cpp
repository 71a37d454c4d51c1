/*
 * Turns the scroll view's measurements into the thumb's height and place on the track. UpdateSizes
 * does the full pass, while UpdatePos only moves the thumb, using the end positions that the last
 * UpdateSizes stored.
 */
#include "ui/scroll/UiScrollBar.h"

#include <algorithm>

#include "ui/scroll/UiScrollView.h"

namespace tapcast::ui {

void UiScrollBar::UpdateSizes() {
    platform::scene::RectTransform& slider = _sliderRT.Require();
    const float height = GetSliderHeight();
    slider.SetSizeWithCurrentAnchors(platform::scene::RectAxis::Vertical, height);
    // Set before UpdatePos, which interpolates between these two ends. With a track of 400, a
    // viewport of 500 and content of 2000, the thumb is 100 high and travels from 0 at the top to
    // -300.
    _sliderMinPos = height - _baseRT.Require().Height();
    _sliderMaxPos = 0;
    UpdatePos();
}

void UiScrollBar::UpdatePos() { _sliderRT.Require().SetAnchoredPositionY(GetSliderPos(GetContentPosRatio())); }

bool UiScrollBar::ContentFits() const {
    const UiScrollView& view = _scrollView.Require();
    return view.ContentHeight() <= view.ViewportHeight();
}

float UiScrollBar::GetSliderHeight() const {
    const float track = _baseRT.Require().Height();
    // Also covers an empty list in an empty viewport, which would divide 0 by 0.
    if (ContentFits()) return track;
    const UiScrollView& view = _scrollView.Require();
    return view.ViewportHeight() / view.ContentHeight() * track;
}

float UiScrollBar::GetContentPosRatio() const {
    if (ContentFits()) return 0;
    const UiScrollView& view = _scrollView.Require();
    const float span = view.ContentMaxPos() - view.ContentMinPos();
    // The range comes from the view's engine, so it is 0 until that engine exists.
    if (!(span > 0)) return 0;
    return std::clamp((view.ContentPosY() - view.ContentMinPos()) / span, 0.0f, 1.0f);
}

}  // namespace tapcast::ui
