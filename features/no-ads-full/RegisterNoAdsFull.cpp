#include "features/no-ads-full/RegisterNoAdsFull.h"

#include <memory>

#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "features/no-ads-full/Systems/UiNoAdsFullBannerSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNoAdsFull(shell::ServicesRegistry& services) {
    services.Register<NoAdsFullService>();
}

void RegisterNoAdsFullBanner(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::ScreensAccess& screens) {
    systems.Register("UiNoAdsFullBannerSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiNoAdsFullBannerSystem>(screens));
    });
}

}  // namespace tapcast::features
