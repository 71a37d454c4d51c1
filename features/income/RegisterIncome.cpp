/*
 * Adds the income service and the system that drives it to the registries, the system under the
 * name "IncomeSystem".
 */
#include "features/income/RegisterIncome.h"

#include "features/income/Services/IncomeService.h"
#include "features/income/Systems/IncomeSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterIncome(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<IncomeService>();
    systems.Register<IncomeSystem>("IncomeSystem");
}

}  // namespace tapcast::features
