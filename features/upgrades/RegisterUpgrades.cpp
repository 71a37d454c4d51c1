#include "features/upgrades/RegisterUpgrades.h"

#include "features/upgrades/Services/UpgradesService.h"
#include "features/upgrades/Systems/UpgradesPurchaseSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterUpgrades(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterUpgrades(services);
    systems.Register<UpgradesPurchaseSystem>("UpgradesPurchaseSystem");
}

void RegisterUpgrades(shell::ServicesRegistry& services) { services.Register<UpgradesService>(); }

}  // namespace tapcast::features
