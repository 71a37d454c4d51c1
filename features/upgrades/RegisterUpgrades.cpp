/*
 * Adds the upgrades service and systems to the registries handed in. Buying and display are
 * registered separately, so a scene can take the service with or without either of them.
 */
#include "features/upgrades/RegisterUpgrades.h"

#include <memory>

#include "features/upgrades/Services/UpgradesService.h"
#include "features/upgrades/Systems/UiUpgradesSystem.h"
#include "features/upgrades/Systems/UpgradesPurchaseSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterUpgrades(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterUpgrades(services);
    systems.Register<UpgradesPurchaseSystem>("UpgradesPurchaseSystem");
}

void RegisterUpgrades(shell::ServicesRegistry& services) { services.Register<UpgradesService>(); }

void RegisterUpgradesUi(shell::SystemsRegistry& systems, const BoostersShopScreensAccess& screens) {
    // The tab system needs a constructor argument, hence the factory. It captures its own copy of
    // the screens access, so it doesn't depend on the caller's object staying alive.
    systems.Register("UiUpgradesSystem",
                     [screens] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiUpgradesSystem>(screens)); });
}

}  // namespace tapcast::features
