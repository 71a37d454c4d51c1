#pragma once
// One platform's way of vibrating: plain vibrations of two lengths and haptic ticks, and
// whether the device's haptic feedback setting is on.

namespace tapcast::features {

class IVibrationAgent {
public:
    virtual ~IVibrationAgent() = default;
    virtual bool IsHaptic() const = 0;
    virtual void PureLight() = 0;
    virtual void PureHeavy() = 0;
    virtual void HapticLight() = 0;
    virtual void HapticHeavy() = 0;
};

}  // namespace tapcast::features
