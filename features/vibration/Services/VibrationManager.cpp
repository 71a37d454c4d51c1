#include "features/vibration/Services/VibrationManager.h"

#include <stdexcept>

#include "features/vibration/Services/VibrationAgentAndroid.h"

namespace tapcast::features {

VibrationManager::VibrationManager()
    : _agent(std::make_unique<VibrationAgentAndroid>(kLightMSecs, kHeavyMSecs, kHapticLightName)) {}

VibrationManager::VibrationManager(std::unique_ptr<IVibrationAgent> agent) : _agent(std::move(agent)) {
    if (_agent == nullptr) throw std::invalid_argument("VibrationManager: agent must not be null");
}

void VibrationManager::Light() {
    if (_agent->IsHaptic())
        _agent->HapticLight();
    else
        _agent->PureLight();
}

// With haptics on, heavy is the short plain vibration: the view has no heavy tick.
void VibrationManager::Heavy() {
    if (_agent->IsHaptic())
        _agent->PureLight();
    else
        _agent->PureHeavy();
}

}  // namespace tapcast::features
