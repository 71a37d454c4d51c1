#include "features/upgrades/RegisterUpgrades.h"

#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterUpgrades(shell::ServicesRegistry& services) {
    services.Register<UpgradesService>();
}

}  // namespace tapcast::features
