/*
 * Fills the two registries with what the analytics feature contributes: one service under its
 * type, and the report systems under string names. No system is constructed in this code: the
 * registry is told a type or, for the notifications system, given a factory, because that one
 * needs a constructor argument. Systems such as AnalyticsAdsSystem look up AnalyticsService in
 * their Init, so the service and the systems have to be registered together.
 */
#include "features/analytics/RegisterAnalytics.h"

#include <memory>

#include "features/analytics/Services/AnalyticsService.h"
#include "features/analytics/Systems/AnalyticsOffersSystems.h"
#include "features/analytics/Systems/AnalyticsProgressSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAnalytics(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       AnalyticsShownNotifications shownNotifications) {
    services.Register<AnalyticsService>();
    // Offers, ads and purchases.
    systems.Register<AnalyticsPromoSystem>("AnalyticsPromoSystem");
    systems.Register<AnalyticsAdsSystem>("AnalyticsAdsSystem");
    systems.Register<AnalyticsOfflineScreenSystem>("AnalyticsOfflineScreenSystem");
    systems.Register<AnalyticsScreensSystem>("AnalyticsScreensSystem");
    systems.Register<AnalyticsBubbleSystem>("AnalyticsBubbleSystem");
    systems.Register<AnalyticsDonatesSystem>("AnalyticsDonatesSystem");
    systems.Register<AnalyticsAdOffersSystem>("AnalyticsAdOffersSystem");
    // Progress and sessions.
    systems.Register<AnalyticsGameVersionSystem>("AnalyticsGameVersionSystem");
    systems.Register<AnalyticsApmSystem>("AnalyticsApmSystem");
    systems.Register<AnalyticsBulkSwitchSystem>("AnalyticsBulkSwitchSystem");
    systems.Register<AnalyticsExistStateSystem>("AnalyticsExistStateSystem");
    systems.Register<AnalyticsSettingsSystem>("AnalyticsSettingsSystem");
    systems.Register<AnalyticsSubsSystem>("AnalyticsSubsSystem");
    systems.Register<AnalyticsTimeSystem>("AnalyticsTimeSystem");
    // The callback is moved into the factory once and copied into the system at each call, so the
    // factory can build more than one system. An empty callback is passed on as it is, with no
    // check here.
    systems.Register("AnalyticsNotificationsSystem", [shown = std::move(shownNotifications)] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<AnalyticsNotificationsSystem>(shown));
    });
    systems.Register<AnalyticsSessionsSystem>("AnalyticsSessionsSystem");
    systems.Register<AnalyticsUpgradesSystem>("AnalyticsUpgradesSystem");
    systems.Register<AnalyticsSuppliesSystem>("AnalyticsSuppliesSystem");
    systems.Register<AnalyticsAreaSystem>("AnalyticsAreaSystem");
    systems.Register<AnalyticsOnBoardSystem>("AnalyticsOnBoardSystem");
    systems.Register<AnalyticsNarrativeSystem>("AnalyticsNarrativeSystem");
    systems.Register<AnalyticsTapHoldSystem>("AnalyticsTapHoldSystem");
    systems.Register<AnalyticsTasksSystem>("AnalyticsTasksSystem");
    systems.Register<AnalyticsStuffsSystem>("AnalyticsStuffsSystem");
}

}  // namespace tapcast::features
