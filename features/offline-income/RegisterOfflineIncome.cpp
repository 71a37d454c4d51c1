#include "features/offline-income/RegisterOfflineIncome.h"

#include "features/offline-income/Services/OfflineIncomeService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterOfflineIncome(shell::ServicesRegistry& services) { services.Register<OfflineIncomeService>(); }

}  // namespace tapcast::features
