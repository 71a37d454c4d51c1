/*
 * Hands the gold service and the piggy system to their registries, and in a separate call the
 * popup system, which needs a factory because its constructor takes the panels access.
 */
#include "features/gold/RegisterGold.h"

#include <memory>

#include "features/gold/Services/GoldService.h"
#include "features/gold/Systems/PiggySystem.h"
#include "features/gold/Systems/UiPiggyNotifSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<GoldService>();
    systems.Register<PiggySystem>("PiggySystem");
}

void RegisterPiggyNotif(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    // The access is captured by copy, so the factory does not depend on the caller's reference
    // still being alive when it runs.
    systems.Register("UiPiggyNotifSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiPiggyNotifSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
