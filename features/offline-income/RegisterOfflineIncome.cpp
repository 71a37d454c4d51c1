/*
 * Registers the offline income feature: either the service alone, or the service together with the
 * payout system and the two screen systems. The payout system fetches the service in its Init, so
 * the long overload registers it as well.
 */
#include "features/offline-income/RegisterOfflineIncome.h"

#include <memory>

#include "features/offline-income/Services/OfflineIncomeService.h"
#include "features/offline-income/Systems/OfflineIncomeSystem.h"
#include "features/offline-income/Systems/UiOfflineBoostScreenSystem.h"
#include "features/offline-income/Systems/UiOfflineIncomeScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterOfflineIncome(shell::ServicesRegistry& services) { services.Register<OfflineIncomeService>(); }

// Taken by value and copied again into each factory, so the three systems reach the same screens
// without sharing an object owned by the caller.
void RegisterOfflineIncome(shell::SystemsRegistry& systems, shell::ServicesRegistry& services, OfflineScreensAccess screens) {
    RegisterOfflineIncome(services);
    systems.Register("OfflineIncomeSystem", [screens] { return std::make_unique<OfflineIncomeSystem>(screens); });
    systems.Register("UiOfflineBoostScreenSystem", [screens] { return std::make_unique<UiOfflineBoostScreenSystem>(screens); });
    systems.Register("UiOfflineIncomeScreenSystem", [screens] { return std::make_unique<UiOfflineIncomeScreenSystem>(screens); });
}

}  // namespace tapcast::features
