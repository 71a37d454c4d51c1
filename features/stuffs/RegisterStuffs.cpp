#include "features/stuffs/RegisterStuffs.h"

#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/Systems/StuffsBulkSwitchSystem.h"
#include "features/stuffs/Systems/StuffsDelayedUpgradeSystem.h"
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterStuffs(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<StuffsService>();
    services.Register<StuffsIncomeService>();
    services.Register<StuffsCostService>();
    services.Register<StuffsPurchasingStateService>();
    systems.Register<StuffsBulkSwitchSystem>("StuffsBulkSwitchSystem");
    systems.Register<StuffsDelayedUpgradeSystem>("StuffsDelayedUpgradeSystem");
    systems.Register<StuffsPurchaseSystem>("StuffsPurchaseSystem");
    systems.Register<StuffsPurchasingStateSystem>("StuffsPurchasingStateSystem");
}

}  // namespace tapcast::features
