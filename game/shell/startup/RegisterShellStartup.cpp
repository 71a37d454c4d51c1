/*
 * Adds the shell's two systems to the registry, the start-up switch first, each under a string
 * equal to its class name.
 */
#include "game/shell/startup/RegisterShellStartup.h"

#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/saves/GameBackupSavesSystem.h"
#include "game/shell/startup/GameStartupSwitchSystem.h"

namespace tapcast::shell {

void RegisterShellStartup(SystemsRegistry& systems) {
    systems.Register<GameStartupSwitchSystem>("GameStartupSwitchSystem");
    systems.Register<GameBackupSavesSystem>("GameBackupSavesSystem");
}

}  // namespace tapcast::shell
