/*
 * Wires the trigger engine into the game: the service that holds tokens and saved progress, then
 * one system per trigger kind. The overload with both registries calls the services-only one
 * itself, so a caller uses one or the other; calling both would register TriggersService twice.
 */
#include "features/triggers/RegisterTriggers.h"

#include "features/triggers/Services/TriggersService.h"
#include "features/triggers/Systems/TriggerClockSystems.h"
#include "features/triggers/Systems/TriggerCompositeSystems.h"
#include "features/triggers/Systems/TriggerSourceSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterTriggers(shell::ServicesRegistry& services) { services.Register<TriggersService>(); }

void RegisterTriggers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterTriggers(services);
    // The composites learn of nested results through TriggerSucceedChanged, which is added for the
    // next frame, not by calling the leaf systems.
    systems.Register<TriggerAndSystem>("TriggerAndSystem");
    systems.Register<TriggerOrSystem>("TriggerOrSystem");
    systems.Register<TriggerRealSecsSystem>("TriggerRealSecsSystem");
    systems.Register<TriggerAdWatchedCountSystem>("TriggerAdWatchedCountSystem");
    systems.Register<TriggerDonatePurchasedSystem>("TriggerDonatePurchasedSystem");
    systems.Register<TriggerDonatedSumSystem>("TriggerDonatedSumSystem");
    systems.Register<TriggerOfferShownSystem>("TriggerOfferShownSystem");
    systems.Register<TriggerAreaProgressSystem>("TriggerAreaProgressSystem");
    systems.Register<TriggerAreaSecsSystem>("TriggerAreaSecsSystem");
    systems.Register<TriggerItemUpgradeSystem>("TriggerItemUpgradeSystem");
}

}  // namespace tapcast::features
