/*
 * Registers the offline system and then the time system, which consumes its event, under their
 * class names in the given registry.
 */
#include "game/shell/time/ShellSystems.h"

#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/time/OfflineSystem.h"
#include "game/shell/time/TimeSystem.h"

namespace tapcast::shell {

void RegisterShellSystems(SystemsRegistry& registry) {
    registry.Register<OfflineSystem>("OfflineSystem");
    registry.Register<TimeSystem>("TimeSystem");
}

}  // namespace tapcast::shell
