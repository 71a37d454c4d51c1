#pragma once
// The stand-in for the phone's vibrator and haptic feedback as the bridge reaches them: the
// system setting for haptic feedback (settable, or missing), the named haptic feedback
// constants, and a record of every vibration and haptic tick asked for, with the frame it
// was asked in. A failure can be armed for the next vibrate or haptic call: that call then
// throws AndroidBridgeError, as a failing platform call does.
//
// Main thread.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapcast::platform {

enum class VibrationCallKind { Vibrate, HapticFeedback };

struct VibrationCall {
    VibrationCallKind Kind = VibrationCallKind::Vibrate;
    std::int64_t Milliseconds = 0;  // Vibrate
    std::int32_t Constant = 0;      // HapticFeedback
    std::uint64_t Frame = 0;

    bool operator==(const VibrationCall&) const = default;
};

class VibrationDevice {
public:
    // The name of the system setting, as the settings class gives it.
    static constexpr std::string_view HAPTIC_FEEDBACK_ENABLED = "haptic_feedback_enabled";

    static VibrationDevice& Instance();

    VibrationDevice() { calls_.reserve(kRecordedCallsMax); }
    VibrationDevice(const VibrationDevice&) = delete;
    VibrationDevice& operator=(const VibrationDevice&) = delete;

    // The system setting's integer, or none when the device has no such setting.
    void SetHapticSetting(std::optional<std::int32_t> value);
    // The setting by name with a default, as the settings class reads it.
    std::int32_t GetIntSetting(std::string_view name, std::int32_t defaultValue) const;

    // A constant of the haptic feedback constants by field name; throws AndroidBridgeError
    // for a name the class has no field for.
    std::int32_t HapticConstant(std::string_view name) const;

    void Vibrate(std::int64_t milliseconds);
    // True when the view performed it.
    bool PerformHapticFeedback(std::int32_t constant);

    // The next vibrate or haptic call throws with `message` (once).
    void FailNextCall(std::string message);

    // The latest calls, oldest first (at most kRecordedCallsMax).
    static constexpr std::size_t kRecordedCallsMax = 512;
    std::vector<VibrationCall> Calls() const;
    // Back to the defaults (setting missing), record emptied.
    void Reset();

private:
    void ThrowIfArmed();
    void Push(VibrationCall call);

    mutable std::mutex mutex_;
    std::optional<std::int32_t> hapticSetting_;
    std::optional<std::string> failure_;
    std::vector<VibrationCall> calls_;
};

}  // namespace tapcast::platform
