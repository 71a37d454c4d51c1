/*
 * Wires the supplies feature into the game's registries, with the logic systems separate from the
 * UI ones. The service holds the state that the systems work on, so it is registered along with
 * them. The UI systems need screen access objects and are therefore registered through factories.
 */
#include "features/supplies/RegisterSupplies.h"

#include <memory>

#include "features/supplies/Services/SuppliesService.h"
#include "features/supplies/Systems/SuppliesApplySystem.h"
#include "features/supplies/Systems/SuppliesBulkSwitchSystem.h"
#include "features/supplies/Systems/SuppliesPurchaseSystem.h"
#include "features/supplies/Systems/SuppliesUseSystem.h"
#include "features/supplies/Systems/UiSuppliesIconsSystem.h"
#include "features/supplies/Systems/UiSuppliesScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSupplies(shell::ServicesRegistry& services) { services.Register<SuppliesService>(); }

void RegisterSupplies(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    // Registers the service here, so a caller of this overload needs no separate call to the other
    // one.
    RegisterSupplies(services);
    systems.Register<SuppliesBulkSwitchSystem>("SuppliesBulkSwitchSystem");
    systems.Register<SuppliesPurchaseSystem>("SuppliesPurchaseSystem");
    systems.Register<SuppliesUseSystem>("SuppliesUseSystem");
    systems.Register<SuppliesApplySystem>("SuppliesApplySystem");
}

void RegisterSuppliesUi(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                        const BoostersShopScreensAccess& screens) {
    // The access object is captured by value because the factory can be called after this
    // function's reference parameters are gone.
    systems.Register("UiSuppliesIconsSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiSuppliesIconsSystem>(mainPanels));
    });
    systems.Register("UiSuppliesScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiSuppliesScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
