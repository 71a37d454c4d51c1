#include "features/analytics/RegisterAnalytics.h"

#include "features/analytics/Services/AnalyticsService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAnalytics(shell::ServicesRegistry& services) { services.Register<AnalyticsService>(); }

}  // namespace tapcast::features
