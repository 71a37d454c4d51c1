#include "features/ad-multi-rv/RegisterAdMultiRv.h"

#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdMultiRv(shell::ServicesRegistry& services) { services.Register<AdMultiRvService>(); }

}  // namespace tapcast::features
