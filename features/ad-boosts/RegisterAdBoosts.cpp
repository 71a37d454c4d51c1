#include "features/ad-boosts/RegisterAdBoosts.h"

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdBoosts(shell::ServicesRegistry& services) {
    services.Register<AdBoostsService>();
}

}  // namespace tapcast::features
