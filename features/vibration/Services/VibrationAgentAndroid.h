#pragma once
// Vibrates through the phone's vibrator service and ticks through the haptic feedback of the
// game's view, both reached over the bridge. The haptic setting and the tick constant are
// read once at construction; a failure there passes out (start-up ends with it). Failures
// of the vibrate and haptic calls are swallowed: the game goes on without vibration.

#include <cstdint>
#include <optional>
#include <string_view>

#include "features/vibration/Services/IVibrationAgent.h"
#include "platform/device/AndroidDevice.h"

namespace tapcast::features {

class VibrationAgentAndroid final : public IVibrationAgent {
public:
    static constexpr std::string_view PURE_METHOD_NAME = "vibrate";
    static constexpr std::string_view HAPTIC_METHOD_NAME = "performHapticFeedback";

    VibrationAgentAndroid(std::int64_t stdLightMSecs, std::int64_t stdHeavyMSecs, std::string_view hapticLightName);

    bool IsHaptic() const override { return _isHaptic; }
    void PureLight() override;
    void PureHeavy() override;
    void HapticLight() override;
    // There is no heavy tick; the manager never asks for one.
    void HapticHeavy() override {}

private:
    void Vibrate(std::int64_t milliseconds);

    std::optional<platform::BridgeObject> _vibrator;
    std::optional<platform::BridgeObject> _playerView;
    std::int64_t _stdLightMSecs;
    std::int64_t _stdHeavyMSecs;
    std::int32_t _hapticLight = 0;
    bool _isHaptic = false;
};

}  // namespace tapcast::features
