#pragma once
// The position of a scroll view as a thumb on a track: the thumb's height is the visible
// share of the content, and it sits at the top of the track when the content is at its top.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

class UiScrollView;

class UiScrollBar : public platform::scene::Component {
public:
    // Scene wiring.
    void SetTrack(platform::scene::RectTransform& track) { _baseRT = track; }
    void SetSlider(platform::scene::RectTransform& slider) { _sliderRT = slider; }

    // The view's own Init sets the same link.
    void Init(UiScrollView& scrollView) { _scrollView = scrollView; }
    // Sizes the thumb and puts it in place.
    void UpdateSizes();
    void UpdatePos();

    float GetSliderHeight() const;
    // 0 at the top of the content, 1 at its end.
    float GetContentPosRatio() const;
    float GetSliderPos(float ratio) const { return _sliderMinPos + (1 - ratio) * (_sliderMaxPos - _sliderMinPos); }

    float SliderMinPos() const { return _sliderMinPos; }
    float SliderMaxPos() const { return _sliderMaxPos; }

private:
    // Content height not above the viewport's: the whole list is visible.
    bool ContentFits() const;

    platform::scene::Ref<platform::scene::RectTransform> _baseRT;
    platform::scene::Ref<platform::scene::RectTransform> _sliderRT;
    platform::scene::Ref<UiScrollView> _scrollView;
    float _sliderMinPos = 0;
    float _sliderMaxPos = 0;
};

}  // namespace tapcast::ui
