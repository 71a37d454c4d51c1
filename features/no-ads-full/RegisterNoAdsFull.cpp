#include "features/no-ads-full/RegisterNoAdsFull.h"

#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNoAdsFull(shell::ServicesRegistry& services) {
    services.Register<NoAdsFullService>();
}

}  // namespace tapcast::features
