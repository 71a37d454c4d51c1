#pragma once
// What the analytics systems take at init: the catalogue and services of the game context.

#include "features/analytics/AnalyticsManager.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features::analytics_access {

inline AnalyticsManager& ManagerOf(plix::IPlixSystemsInitData& initData) {
    return shell::AsContextForSystems(initData).AnalyticsManager();
}

template <class T>
T& ServiceOf(plix::IPlixSystemsInitData& initData) {
    return shell::AsContextForSystems(initData).Services().Get<T>();
}

// A count that a report does not carry.
inline constexpr int kNotCarried = -1;

}  // namespace tapcast::features::analytics_access
