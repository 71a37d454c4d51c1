#include "features/donate/RegisterDonate.h"

#include "features/donate/Services/DonateService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonate(shell::ServicesRegistry& services) { services.Register<DonateService>(); }

}  // namespace tapcast::features
