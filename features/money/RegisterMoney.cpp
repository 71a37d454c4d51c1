/*
 * Registers the balance service and the two systems that pay into it; both systems fetch
 * MoneyService in their Init, so it has to be available by then.
 */
#include "features/money/RegisterMoney.h"

#include "features/money/Services/MoneyService.h"
#include "features/money/Systems/MoneyPassiveSystem.h"
#include "features/money/Systems/MoneyTapHoldSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterMoney(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<MoneyService>();
    systems.Register<MoneyPassiveSystem>("MoneyPassiveSystem");
    systems.Register<MoneyTapHoldSystem>("MoneyTapHoldSystem");
}

}  // namespace tapcast::features
