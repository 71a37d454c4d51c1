/*
 * Converts between a notification entry and the text and slider positions its row shows. Init must
 * supply the entry before any text, slider or change call, as these use data_ unchecked. Rejected
 * text leaves the entry alone, and the returned old value restores the field.
 */
#include "framework/console/PlixConsoleNotificationElement.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace plix {

namespace {

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A whole 32-bit decimal number with an optional sign and surrounding blanks.
bool TryParseInt(std::string_view text, std::int32_t& out) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so "+5" loses its sign here; "+-5" keeps it and is
    // refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end: "12a" stops early and 3000000000 is out of range, so both fail.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

}  // namespace

void PlixConsoleNotificationElement::Init(std::shared_ptr<PlixConsoleNotificationData> data) {
    if (!data) throw std::logic_error("Notification row needs data.");
    data_ = std::move(data);
}

std::string PlixConsoleNotificationElement::IndexText() const { return std::to_string(index_); }
std::string PlixConsoleNotificationElement::TriggerText() const { return std::to_string(data_->TriggerInMinutes); }
std::string PlixConsoleNotificationElement::PriorityText() const { return std::to_string(data_->Priority); }

float PlixConsoleNotificationElement::SliderValue() const {
    // Converted before subtracting, so extreme bounds cannot overflow an int.
    const float range = static_cast<float>(data_->PriorityMax) - static_cast<float>(data_->PriorityMin);
    // Equal bounds would divide by zero below.
    if (range == 0) return 0;
    return std::clamp((static_cast<float>(data_->Priority) - static_cast<float>(data_->PriorityMin)) / range, 0.0f, 1.0f);
}

std::string PlixConsoleNotificationElement::OnTriggerChanged(std::string_view text) {
    std::int32_t minutes = 0;
    if (TryParseInt(text, minutes)) data_->TriggerInMinutes = std::max(minutes, 0);
    return TriggerText();
}

std::string PlixConsoleNotificationElement::OnSliderChanged(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float min = static_cast<float>(data_->PriorityMin);
    const float max = static_cast<float>(data_->PriorityMax);
    // With bounds 1 and 10, v 0.5 gives 5.5 and stores 5, so SliderValue then returns about 0.44,
    // not 0.5.
    data_->Priority = static_cast<int>(min + (max - min) * v);
    return PriorityText();
}

}  // namespace plix
