#include "game/root/RegisterAllFeatures.h"

#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/services/ShellServices.h"

namespace tapcast::root {

void RegisterAllFeatures([[maybe_unused]] shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    shell::RegisterShellServices(services);
}

}  // namespace tapcast::root
