#include "features/analytics/RegisterAnalytics.h"

#include "features/analytics/Services/AnalyticsService.h"
#include "features/analytics/Systems/AnalyticsOffersSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAnalytics(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<AnalyticsService>();
    systems.Register<AnalyticsPromoSystem>("AnalyticsPromoSystem");
    systems.Register<AnalyticsAdsSystem>("AnalyticsAdsSystem");
    systems.Register<AnalyticsOfflineScreenSystem>("AnalyticsOfflineScreenSystem");
    systems.Register<AnalyticsScreensSystem>("AnalyticsScreensSystem");
    systems.Register<AnalyticsBubbleSystem>("AnalyticsBubbleSystem");
    systems.Register<AnalyticsDonatesSystem>("AnalyticsDonatesSystem");
    systems.Register<AnalyticsAdOffersSystem>("AnalyticsAdOffersSystem");
}

}  // namespace tapcast::features
