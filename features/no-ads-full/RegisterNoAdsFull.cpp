/*
 * Puts the product's service and its three systems into the registries. The second overload calls
 * the first, so the service is registered ahead of the systems that look it up in their Init.
 */
#include "features/no-ads-full/RegisterNoAdsFull.h"

#include <memory>

#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-full/Systems/NoAdsFullSystem.h"
#include "features/no-ads-full/Systems/UiNoAdsFullBannerSystem.h"
#include "features/no-ads-full/Systems/UiNoAdsFullScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNoAdsFull(shell::ServicesRegistry& services) { services.Register<NoAdsFullService>(); }

void RegisterNoAdsFull(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::ScreensAccess& screens) {
    RegisterNoAdsFull(services);
    systems.Register<NoAdsFullSystem>("NoAdsFullSystem");
    // The factory holds its own copy of screens, so it does not depend on the caller's reference
    // lasting until it runs.
    systems.Register("UiNoAdsFullBannerSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiNoAdsFullBannerSystem>(screens));
    });
    systems.Register("UiNoAdsFullScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiNoAdsFullScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
