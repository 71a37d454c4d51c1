/*
 * Registers the purchases service along with the system that fetches it in Init, so the system
 * depends on the service being registered too.
 */
#include "features/donate/RegisterDonate.h"

#include "features/donate/Services/DonateService.h"
#include "features/donate/Systems/DonateSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonate(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<DonateService>();
    systems.Register<DonateSystem>("DonateSystem");
}

}  // namespace tapcast::features
