/*
 * Records vibration and haptic requests and answers reads of the haptic setting. A request first
 * passes ThrowIfArmed, which takes an armed failure and throws before anything is recorded, and
 * then Push, which stamps the frame and appends the entry. The setting, the failure and the record
 * share one mutex. It is not recursive, so no method here calls another that locks while holding
 * it.
 */
#include "platform/vibration/VibrationDevice.h"

#include <array>
#include <utility>

#include "platform/device/AndroidDevice.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::platform {

namespace {

struct NamedConstant {
    std::string_view Name;
    std::int32_t Value;
};

// The constants of the view's haptic feedback, with the values the phone's platform gives.
constexpr std::array<NamedConstant, 6> kHapticConstants = {{
    {"LONG_PRESS", 0},
    {"VIRTUAL_KEY", 1},
    {"KEYBOARD_TAP", 3},
    {"CLOCK_TICK", 4},
    {"CONTEXT_CLICK", 6},
    {"KEYBOARD_PRESS", 3},
}};

}  // namespace

VibrationDevice& VibrationDevice::Instance() {
    static VibrationDevice device;
    return device;
}

void VibrationDevice::SetHapticSetting(std::optional<std::int32_t> value) {
    std::lock_guard lock(mutex_);
    hapticSetting_ = value;
}

std::int32_t VibrationDevice::GetIntSetting(std::string_view name, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    // The test is for presence, not value: a stored 0 comes back as 0, and the default covers a
    // missing setting or another name.
    if (name != HAPTIC_FEEDBACK_ENABLED || !hapticSetting_) return defaultValue;
    return *hapticSetting_;
}

std::int32_t VibrationDevice::HapticConstant(std::string_view name) const {
    for (const NamedConstant& constant : kHapticConstants)
        if (constant.Name == name) return constant.Value;
    throw AndroidBridgeError("NoSuchFieldError: android.view.HapticFeedbackConstants." + std::string(name));
}

void VibrationDevice::ThrowIfArmed() {
    std::optional<std::string> failure;
    {
        std::lock_guard lock(mutex_);
        // The swap with an empty optional takes the message and disarms in one step, so one armed
        // failure hits one call.
        failure.swap(failure_);
    }
    if (failure) throw AndroidBridgeError(*failure);
}

void VibrationDevice::Push(VibrationCall call) {
    const FrameHost* host = FrameHost::Current();
    call.Frame = host != nullptr ? host->FrameCount() : 0;
    std::lock_guard lock(mutex_);
    // A full record drops its older half at once: a long session keeps a bounded record.
    if (calls_.size() >= kRecordedCallsMax)
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kRecordedCallsMax / 2));
    // With the limit of 512, the 513th call drops the oldest 256 and leaves 257 entries.
    calls_.push_back(call);
}

void VibrationDevice::Vibrate(std::int64_t milliseconds) {
    ThrowIfArmed();
    Push({VibrationCallKind::Vibrate, milliseconds, 0, 0});
}

bool VibrationDevice::PerformHapticFeedback(std::int32_t constant) {
    ThrowIfArmed();
    Push({VibrationCallKind::HapticFeedback, 0, constant, 0});
    return true;
}

void VibrationDevice::FailNextCall(std::string message) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(message);
}

std::vector<VibrationCall> VibrationDevice::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void VibrationDevice::Reset() {
    std::lock_guard lock(mutex_);
    hapticSetting_.reset();
    failure_.reset();
    calls_.clear();
}

}  // namespace tapcast::platform
