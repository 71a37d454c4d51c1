#include "features/ad-stuff/RegisterAdStuff.h"

#include "features/ad-stuff/Services/AdStuffService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdStuff(shell::ServicesRegistry& services) { services.Register<AdStuffService>(); }

}  // namespace tapcast::features
