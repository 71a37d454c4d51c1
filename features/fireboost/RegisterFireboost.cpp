#include "features/fireboost/RegisterFireboost.h"

#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/Systems/FireboostGiftGenSystem.h"
#include "features/fireboost/Systems/FireboostSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services) { services.Register<FireboostService>(); }

void RegisterFireboost(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterFireboost(services);
    systems.Register<FireboostGiftGenSystem>("FireboostGiftGenSystem");
    systems.Register<FireboostSystem>("FireboostSystem");
}

}  // namespace tapcast::features
