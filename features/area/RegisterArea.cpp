#include "features/area/RegisterArea.h"

#include "features/area/Services/AreaService.h"
#include "features/area/Systems/AreaProgressSystem.h"
#include "features/area/Systems/AreaRelocateSystem.h"
#include "features/area/Systems/AreaRewardSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterArea(shell::ServicesRegistry& services) { services.Register<AreaService>(); }

void RegisterArea(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterArea(services);
    systems.Register<AreaRewardSystem>("AreaRewardSystem");
    systems.Register<AreaRelocateSystem>("AreaRelocateSystem");
    systems.Register<AreaProgressSystem>("AreaProgressSystem");
}

}  // namespace tapcast::features
