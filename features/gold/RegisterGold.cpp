#include "features/gold/RegisterGold.h"

#include "features/gold/Services/GoldService.h"
#include "features/gold/Systems/PiggySystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<GoldService>();
    systems.Register<PiggySystem>("PiggySystem");
}

}  // namespace tapcast::features
