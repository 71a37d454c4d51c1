#include "features/supplies/RegisterSupplies.h"

#include "features/supplies/Services/SuppliesService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSupplies(shell::ServicesRegistry& services) {
    services.Register<SuppliesService>();
}

}  // namespace tapcast::features
