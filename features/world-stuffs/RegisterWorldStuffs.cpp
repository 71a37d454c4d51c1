/*
 * Adds three world systems to the registry passed in, with WorldPersonSystem last. That one reads
 * the switch step and switch end events, so it depends on the switch being run.
 */
#include "features/world-stuffs/RegisterWorldStuffs.h"

#include "features/world-stuffs/Systems/WorldPersonSystem.h"
#include "features/world-stuffs/Systems/WorldStuffsAddrSystem.h"
#include "features/world-stuffs/Systems/WorldStuffsSwitchSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterWorldStuffs(shell::SystemsRegistry& systems) {
    systems.Register<WorldStuffsAddrSystem>("WorldStuffsAddrSystem");
    systems.Register<WorldStuffsSwitchSystem>("WorldStuffsSwitchSystem");
    systems.Register<WorldPersonSystem>("WorldPersonSystem");
}

}  // namespace tapcast::features
