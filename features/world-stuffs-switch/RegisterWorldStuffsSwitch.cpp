/*
 * Adds WorldStuffsSwitchSystem to the registry passed in; the template argument picks the class,
 * the string its name.
 */
#include "features/world-stuffs-switch/RegisterWorldStuffsSwitch.h"

#include "features/world-stuffs-switch/Systems/WorldStuffsSwitchSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterWorldStuffsSwitch(shell::SystemsRegistry& systems) {
    systems.Register<WorldStuffsSwitchSystem>("WorldStuffsSwitchSystem");
}

}  // namespace tapcast::features
