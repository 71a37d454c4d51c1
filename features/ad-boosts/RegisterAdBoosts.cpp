/*
 * Puts the boosts' service into the services registry, then their two systems into the systems
 * registry, the count-down ahead of the icons.
 */
#include "features/ad-boosts/RegisterAdBoosts.h"

#include <memory>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-boosts/Systems/AdBoostsSystem.h"
#include "features/ad-boosts/Systems/UiAdBoostsIconsSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdBoosts(shell::ServicesRegistry& services) {
    services.Register<AdBoostsService>();
}

void RegisterAdBoostsSystems(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                             const ui::UiPanelsAccess::ScreensAccess& screens) {
    systems.Register<AdBoostsSystem>("AdBoostsSystem");
    // The icons' system has constructor arguments, so it is registered through a factory. The
    // factory holds its own copies of both accessors, as the references passed in may be gone by
    // the time it runs.
    systems.Register("UiAdBoostsIconsSystem", [mainPanels, screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdBoostsIconsSystem>(mainPanels, screens));
    });
}

}  // namespace tapcast::features
