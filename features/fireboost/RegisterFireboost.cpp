#include "features/fireboost/RegisterFireboost.h"

#include "features/fireboost/Services/FireboostService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterFireboost(shell::ServicesRegistry& services) {
    services.Register<FireboostService>();
}

}  // namespace tapcast::features
