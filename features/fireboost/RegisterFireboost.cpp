/*
 * Puts the fireboost service into the services registry and its systems into the systems registry.
 * The systems overload calls the service one itself, so a caller that wants both makes just that
 * one call.
 */
#include "features/fireboost/RegisterFireboost.h"

#include <memory>

#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/Systems/FireboostGiftGenSystem.h"
#include "features/fireboost/Systems/FireboostSystem.h"
#include "features/fireboost/Systems/UiFireboostEffectSystem.h"
#include "features/fireboost/Systems/UiFireboostIconSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services) { services.Register<FireboostService>(); }

void RegisterFireboost(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                       const UiFireboostScreenSystem::ScreensAccess& screens) {
    RegisterFireboost(services);
    systems.Register<FireboostGiftGenSystem>("FireboostGiftGenSystem");
    systems.Register<FireboostSystem>("FireboostSystem");
    // The access is captured by value, so the factory does not depend on the caller's reference.
    // An empty one is accepted, as the system checks it in Init.
    systems.Register("UiFireboostScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiFireboostScreenSystem>(screens));
    });
    // Both HUD systems throw from their constructors on an empty access, so they are left out
    // here.
    if (!mainPanels) return;
    systems.Register("UiFireboostEffectSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiFireboostEffectSystem>(mainPanels));
    });
    systems.Register("UiFireboostIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiFireboostIconSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
