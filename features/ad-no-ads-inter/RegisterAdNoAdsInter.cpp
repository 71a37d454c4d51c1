/*
 * Registers the offer's service and its three systems under their names. The two UI systems are
 * registered through factories, because their constructors take the panel or screen access.
 */
#include "features/ad-no-ads-inter/RegisterAdNoAdsInter.h"

#include <memory>

#include "features/ad-no-ads-inter/Services/AdNoAdsInterService.h"
#include "features/ad-no-ads-inter/Systems/AdNoAdsInterSystem.h"
#include "features/ad-no-ads-inter/Systems/UiAdNoAdsInterIconSystem.h"
#include "features/ad-no-ads-inter/Systems/UiAdNoAdsInterScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdNoAdsInter(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                          const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                          const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<AdNoAdsInterService>();
    systems.Register<AdNoAdsInterSystem>("AdNoAdsInterSystem");
    // The access object is captured by copy: the parameter is a reference that may be gone by the
    // time the factory runs.
    systems.Register("UiAdNoAdsInterIconSystem", [mainPanels] {
        // The explicit conversion makes the lambda return a pointer to the base system type.
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdNoAdsInterIconSystem>(mainPanels));
    });
    systems.Register("UiAdNoAdsInterScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdNoAdsInterScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
