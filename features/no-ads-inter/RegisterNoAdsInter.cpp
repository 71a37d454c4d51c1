#include "features/no-ads-inter/RegisterNoAdsInter.h"

#include "features/no-ads-inter/Services/NoAdsInterService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNoAdsInter(shell::ServicesRegistry& services) { services.Register<NoAdsInterService>(); }

}  // namespace tapcast::features
