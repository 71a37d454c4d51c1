/*
 * Registers the offer's service and its three systems, which find that service by type in their
 * Init.
 */
#include "features/ad-stuff/RegisterAdStuff.h"

#include "features/ad-stuff/Services/AdStuffService.h"
#include "features/ad-stuff/Systems/AdStuffApplySystem.h"
#include "features/ad-stuff/Systems/AdStuffStartSystem.h"
#include "features/ad-stuff/Systems/AdStuffTimeSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdStuff(shell::ServicesRegistry& services) { services.Register<AdStuffService>(); }

// The three work together through signals and the shared service: Start proposes an offer, Time
// moves its state, Apply requests the raise.
void RegisterAdStuffSystems(shell::SystemsRegistry& systems) {
    systems.Register<AdStuffApplySystem>("AdStuffApplySystem");
    systems.Register<AdStuffStartSystem>("AdStuffStartSystem");
    systems.Register<AdStuffTimeSystem>("AdStuffTimeSystem");
}

}  // namespace tapcast::features
