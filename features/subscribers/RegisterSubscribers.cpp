#include "features/subscribers/RegisterSubscribers.h"

#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/Systems/SubsApplyStageRewardSystem.h"
#include "features/subscribers/Systems/SubsGenSystem.h"
#include "features/subscribers/Systems/SubsStageSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterSubscribers(services);
    systems.Register<SubsApplyStageRewardSystem>("SubsApplyStageRewardSystem");
    systems.Register<SubsStageSystem>("SubsStageSystem");
    systems.Register<SubsGenSystem>("SubsGenSystem");
}

void RegisterSubscribers(shell::ServicesRegistry& services) { services.Register<SubsService>(); }

}  // namespace tapcast::features
