/*
 * Reads the haptic setting and the tick constant once in the constructor, then serves each
 * vibration request from those stored values. Construction lets errors out, while the later calls
 * catch everything, so a failed vibration never reaches the game loop. Pure calls share Vibrate
 * and differ only in length; the haptic tick goes by its own call.
 */
#include "features/vibration/Services/VibrationAgentAndroid.h"

#include "platform/vibration/VibrationDevice.h"

namespace tapcast::features {

namespace {
// The bridge objects, by the names the device stand-in answers to.
constexpr std::string_view kPlayerClass = "player class";
constexpr std::string_view kActivity = "current activity";
constexpr std::string_view kVibrator = "vibrator";
constexpr std::string_view kPlayerView = "player view";
constexpr std::string_view kSettingsClass = "android.provider.Settings$System";
constexpr std::string_view kResolver = "content resolver";
constexpr std::string_view kConstantsClass = "android.view.HapticFeedbackConstants";
}  // namespace

VibrationAgentAndroid::VibrationAgentAndroid(std::int64_t stdLightMSecs, std::int64_t stdHeavyMSecs,
                                             std::string_view hapticLightName)
    : _stdLightMSecs(stdLightMSecs), _stdHeavyMSecs(stdHeavyMSecs) {
    platform::AndroidDevice& bridge = platform::AndroidDevice::Instance();
    platform::VibrationDevice& device = platform::VibrationDevice::Instance();
    // The temporary handles are released at the end of this scope, in reverse order, also
    // when a step throws.
    const platform::BridgeObject playerClass = bridge.Acquire(kPlayerClass);
    const platform::BridgeObject activity = bridge.Acquire(kActivity);
    // These two handles are members and live as long as the agent, unlike the local ones around
    // them.
    _vibrator.emplace(bridge.Acquire(kVibrator));
    _playerView.emplace(bridge.Acquire(kPlayerView));
    {
        // The inner scope releases both settings handles before the constants class is acquired.
        const platform::BridgeObject settingsClass = bridge.Acquire(kSettingsClass);
        const platform::BridgeObject resolver = bridge.Acquire(kResolver);
        // Only exactly 1 counts as on. The flag is not read again, so a setting changed later has
        // no effect on this agent.
        _isHaptic = device.GetIntSetting(platform::VibrationDevice::HAPTIC_FEEDBACK_ENABLED, 0) == 1;
    }
    const platform::BridgeObject constantsClass = bridge.Acquire(kConstantsClass);
    // The name is resolved to its number here, so HapticLight needs no lookup.
    _hapticLight = device.HapticConstant(hapticLightName);
}

void VibrationAgentAndroid::Vibrate(std::int64_t milliseconds) {
    try {
        platform::VibrationDevice::Instance().Vibrate(milliseconds);
    } catch (...) {
    }
}

void VibrationAgentAndroid::PureLight() { Vibrate(_stdLightMSecs); }

void VibrationAgentAndroid::PureHeavy() { Vibrate(_stdHeavyMSecs); }

void VibrationAgentAndroid::HapticLight() {
    try {
        (void)platform::VibrationDevice::Instance().PerformHapticFeedback(_hapticLight);
    } catch (...) {
    }
}

}  // namespace tapcast::features
