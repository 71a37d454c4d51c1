/*
 * Holds one number in a range and mirrors it in the anchors of a fill and a handle. Every change
 * of value goes through Set, which clamps, stores, redraws and then notifies. Pointer input takes
 * the opposite route: FollowPointer turns a screen position into a fraction along the slider's
 * axis and hands it to SetNormalizedValue, so listeners hear of drags just as they do of SetValue.
 */
#include "platform/scene/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Canvas.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::platform::scene {

namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

// Returns a reference so that ShowValue can write one axis of an anchor and leave the other as it
// was.
float& AxisValue(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Slider::Slider(const Slider& other)
    : Cloneable(other),
      IDragHandler(other),
      min_(other.min_),
      max_(other.max_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      value_(other.value_),
      fill_(other.fill_),
      handle_(other.handle_),
      onValueChanged_(other.onValueChanged_) {}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Setting the old value again fits it to the new limits and redraws it. Going from 0..1 to
    // 0..4 with value 1 notifies nobody, yet the fill shrinks from 1 to 0.25.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    ShowValue();
}

float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, and the limits may be given in descending order, so
    // they are sorted here.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    const bool changed = v != value_;
    value_ = v;
    ShowValue();
    // Listeners run last, so one that reads the slider or sets it again finds the value and the
    // anchors already updated.
    if (changed && notify) onValueChanged_.Invoke(v);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it reads as 0. A descending range works as well: 10
    // to 0 with value 4 gives -6 / -10 = 0.6.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f)); }

RectTransform* Slider::FillRect() const { return fill_.Get(); }
void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    ShowValue();
}
RectTransform* Slider::HandleRect() const { return handle_.Get(); }
void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = AxisOf(direction_);
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // Reversed directions grow from the far end: at 0.25 the fill spans 0.75 to 1 and the
        // handle sits at 0.75.
        if (Reversed(direction_)) {
            AxisValue(min, axis) = 1 - n;
            AxisValue(max, axis) = 1;
        } else {
            AxisValue(min, axis) = 0;
            AxisValue(max, axis) = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        const float at = Reversed(direction_) ? 1 - n : n;
        AxisValue(min, axis) = at;
        AxisValue(max, axis) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* area = nullptr;
    // Anchors are fractions of the parent's rectangle, so the pointer has to be measured in that
    // same rectangle for the handle to land under it.
    if (const RectTransform* h = handle_.Get(); h != nullptr && h->Owner().Parent() != nullptr) {
        area = h->Owner().Parent()->GetRectTransform();
    } else if (const RectTransform* f = fill_.Get(); f != nullptr && f->Owner().Parent() != nullptr) {
        area = f->Owner().Parent()->GetRectTransform();
    }
    if (area == nullptr) area = Owner().GetRectTransform();
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>(true);
    const std::optional<Vector2> local = area->ScreenPointToLocalPoint(data.position, canvas != nullptr ? canvas->EventCamera() : nullptr);
    if (!local) return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction_);
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    // With a rectangle 200 wide starting at -100, a local x of -50 gives 50 / 200 = 0.25, or 0.75
    // when reversed. Positions past either end are clamped by SetNormalizedValue.
    float n = ((axis == 0 ? local->x - r.XMin() : local->y - r.YMin())) / length;
    if (Reversed(direction_)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base handler records the press; this override would otherwise hide it.
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fill_);
    map.Remap(handle_);
}

}  // namespace tapcast::platform::scene
