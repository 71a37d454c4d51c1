/*
 * Registers the no-interstitials product with the shell: the short overload adds only the service,
 * and the long one calls it before adding the three systems, which fetch that service in their
 * Init.
 */
#include "features/no-ads-inter/RegisterNoAdsInter.h"

#include <memory>

#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "features/no-ads-inter/Systems/NoAdsInterSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNoAdsInter(shell::ServicesRegistry& services) { services.Register<NoAdsInterService>(); }

void RegisterNoAdsInter(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                        const ui::UiPanelsAccess::MainPanelsAccess& mainPanels, const ui::UiPanelsAccess::ScreensAccess& screens) {
    RegisterNoAdsInter(services);
    systems.Register<NoAdsInterSystem>("NoAdsInterSystem");
    // The access object is copied into the factory, so the factory does not depend on the caller's
    // reference staying alive.
    systems.Register("UiNoAdsInterScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiNoAdsInterScreenSystem>(screens));
    });
    systems.Register("UiNoAdsInterIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiNoAdsInterIconSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
