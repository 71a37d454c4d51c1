/*
 * Adds VibrationSystem to the registry passed in, with its name given as a string.
 */
#include "features/vibration/RegisterVibration.h"

#include "features/vibration/Systems/VibrationSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterVibration(shell::SystemsRegistry& systems) { systems.Register<VibrationSystem>("VibrationSystem"); }

}  // namespace tapcast::features
