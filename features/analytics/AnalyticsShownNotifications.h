#pragma once
// The ids of the local notifications shown since the last start, asked of the composition
// root that owns the notification service.

#include <functional>
#include <string>
#include <vector>

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

using AnalyticsShownNotifications = std::function<std::vector<std::string>(shell::IContextForSystems&)>;

}  // namespace tapcast::features
