#pragma once

#include "features/analytics/AnalyticsShownNotifications.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The analytics counters' service and the Main group's report systems. `shownNotifications`
// gives the ids of the local notifications shown since the last start (the composition root
// owns them); without it only a pressed notification is reported.
void RegisterAnalytics(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       AnalyticsShownNotifications shownNotifications = {});

}  // namespace tapcast::features
