/*
 * Enters the equipment feature into the two registries: four services, then four systems built
 * without arguments, then four systems that need access to screens or panels. The latter are given
 * as factories, which carry their accessor along and build the system when called.
 */
#include "features/stuffs/RegisterStuffs.h"

#include <memory>

#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/Systems/StuffsBulkSwitchSystem.h"
#include "features/stuffs/Systems/StuffsDelayedUpgradeSystem.h"
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"
#include "features/stuffs/Systems/UiBotPanelStuffsTogglesTapSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

// Both accessors are copied into the factories, because a factory may be called after this
// function has returned and a captured reference could then dangle.
void RegisterStuffs(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                    const UiStuffsIndicatorsBase::MainPanelsAccess& mainPanels, const UiStuffsSystem::ScreensAccess& screens) {
    // StuffsService is entered first; StuffsIncomeService counts on it being initialised earlier,
    // as it makes the item records.
    services.Register<StuffsService>();
    services.Register<StuffsIncomeService>();
    services.Register<StuffsCostService>();
    services.Register<StuffsPurchasingStateService>();
    systems.Register<StuffsBulkSwitchSystem>("StuffsBulkSwitchSystem");
    systems.Register<StuffsDelayedUpgradeSystem>("StuffsDelayedUpgradeSystem");
    systems.Register<StuffsPurchaseSystem>("StuffsPurchaseSystem");
    systems.Register<StuffsPurchasingStateSystem>("StuffsPurchasingStateSystem");
    // The pointer is converted to the interface type explicitly, so the factories share one return
    // type whatever system they build.
    systems.Register("UiBotPanelStuffsTogglesTapSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiBotPanelStuffsTogglesTapSystem>(screens));
    });
    systems.Register("UiStuffsIndicatorsBulkSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiStuffsIndicatorsBulkSystem>(mainPanels));
    });
    systems.Register("UiStuffsIndicatorsSimpleSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiStuffsIndicatorsSimpleSystem>(mainPanels));
    });
    systems.Register("UiStuffsSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiStuffsSystem>(screens));
    });
}

}  // namespace tapcast::features
