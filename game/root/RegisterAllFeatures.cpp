#include "game/root/RegisterAllFeatures.h"

#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/time/ShellSystems.h"

namespace tapcast::root {

void RegisterAllFeatures(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    shell::RegisterShellServices(services);
    shell::RegisterShellSystems(systems);
}

}  // namespace tapcast::root
