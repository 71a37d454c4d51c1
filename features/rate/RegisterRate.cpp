/*
 * Registers the rating service and the system that uses it, so that RateSystem can fetch
 * RateService when it is initialised.
 */
#include "features/rate/RegisterRate.h"

#include "features/rate/Services/RateService.h"
#include "features/rate/Systems/RateSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterRate(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<RateService>();
    systems.Register<RateSystem>("RateSystem");
}

}  // namespace tapcast::features
