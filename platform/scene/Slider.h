#pragma once
// A slider: a value between a minimum and a maximum (whole numbers optionally), shown by a
// fill rectangle (its anchors span 0 .. the normalised value along the direction) and a
// handle (anchored at the normalised value). A press or drag on it sets the value from the
// pointer's place along the handle's parent rectangle (else the fill's, else its own).

#include "platform/scene/Selectable.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::platform::scene {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); calls the listeners when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void ShowValue();
    void FollowPointer(const PointerEventData& data);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace tapcast::platform::scene
