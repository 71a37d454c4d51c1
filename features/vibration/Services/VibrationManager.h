#pragma once
// Light and heavy vibrations for the game. With the device's haptic feedback on, light is a
// haptic tick and heavy a short vibration; with it off, light is the short vibration and
// heavy the long one. Made once per launch by the start-up and handed out by the context.

#include <cstdint>
#include <memory>
#include <string_view>

#include "features/vibration/Services/IVibrationAgent.h"

namespace tapcast::features {

class VibrationManager {
public:
    static constexpr std::int64_t kLightMSecs = 25;
    static constexpr std::int64_t kHeavyMSecs = 50;
    static constexpr std::string_view kHapticLightName = "KEYBOARD_TAP";

    // Over the phone's vibrator: 25 and 50 ms pulses and the keyboard-tap tick.
    VibrationManager();
    // Over another platform's agent; throws std::invalid_argument for a null one.
    explicit VibrationManager(std::unique_ptr<IVibrationAgent> agent);

    void Light();
    void Heavy();

private:
    std::unique_ptr<IVibrationAgent> _agent;
};

}  // namespace tapcast::features
