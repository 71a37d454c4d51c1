#pragma once
// One row of the notifications page: the entry it edits and what each control shows. The
// change handlers write the entry and return what the control must show afterwards.

#include <memory>
#include <string>
#include <string_view>

#include "framework/console/PlixConsoleNotificationData.h"

namespace plix {

class PlixConsoleNotificationElement {
public:
    void Init(std::shared_ptr<PlixConsoleNotificationData> data);
    void SetIndex(int index) { index_ = index; }

    const std::shared_ptr<PlixConsoleNotificationData>& Data() const { return data_; }
    int Index() const { return index_; }
    std::string IndexText() const;
    std::string TriggerText() const;
    std::string PriorityText() const;
    // The slider runs over 0..1 between PriorityMin and PriorityMax; it starts where the
    // entry's priority lies (0 when the range is empty).
    float SliderValue() const;

    void OnActivityChanged(bool on) { data_->Activity = on; }
    void OnTextChanged(std::string text) { data_->Text = std::move(text); }
    // Decimal text: a negative number becomes 0, text that is not a 32-bit number keeps the
    // previous value. Returns the field's new text.
    std::string OnTriggerChanged(std::string_view text);
    // PriorityMin + (PriorityMax - PriorityMin) * v, v clamped to 0..1, cut toward zero.
    // Returns the priority label's new text.
    std::string OnSliderChanged(float value);

private:
    std::shared_ptr<PlixConsoleNotificationData> data_;
    int index_ = 0;
};

}  // namespace plix
